// The game's data for a page: the data folder downloaded (gzip files, unpacked here) as
// files.json lists it, a level set beside the page, and all of it laid out in the file
// system where the game looks for it. Shared by the game's page and the browser tests.
'use strict';

const ZumboData = (() => {
  const GAME_FOLDER = '/zumbo';     // the program's folder as the game sees it
  let expected = 1, received = 0, onProgress = () => {};
  function progress(bytes) {
    received += bytes;
    onProgress(Math.min(1, received / expected));
  }

  // The bytes of a file beside the page, or null when it is not there (a missing file
  // takes the game's own path for it). A .gz file is unpacked here, unless the server
  // already did.
  async function download(address, packed) {
    let response;
    try {
      response = await fetch(address);
    } catch (e) {
      return null;
    }
    if (!response.ok)
      return null;
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      chunks.push(value);
      length += value.length;
      progress(value.length);
    }
    let bytes = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) {
      bytes.set(c, at);
      at += c.length;
    }
    if (packed && bytes[0] === 0x1f && bytes[1] === 0x8b) {
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    }
    return bytes;
  }

  // Runs the jobs, a few at a time.
  async function eachLimited(items, limit, job) {
    let next = 0;
    const worker = async () => {
      while (next < items.length)
        await job(items[next++]);
    };
    await Promise.all(Array.from({ length: limit }, worker));
  }

  // A level set exported by the editor into sets/NAME/: its zumbo.ini, then the maps it names.
  const SET_NAME = /^[A-Za-z0-9][A-Za-z0-9._-]*$/;
  async function downloadLevelSet(name, files) {
    const folder = 'sets/' + name + '/';
    const ini = await download(folder + 'zumbo.ini', false);
    if (!ini)
      return;
    files.push([folder + 'zumbo.ini', ini]);
    const text = new TextDecoder().decode(ini);
    const maps = [...text.matchAll(/^\s*L\d+\s*=\s*([^\r\n]*?)\s*$/gim)].map((m) => m[1]);
    await eachLimited([...new Set(maps)].filter((m) => SET_NAME.test(m)), 4, async (map) => {
      const bytes = await download(folder + 'maps/' + map, false);
      if (bytes)
        files.push([folder + 'maps/' + map, bytes]);
    });
  }

  // Two batches: what the game shows before its window (the start-up dialog's pictures,
  // the catalogue, a level set), then the rest, which comes while the dialog waits.
  // { first, rest }: promises of [path, bytes] lists.
  function downloadData(levelSet) {
    const listed = fetch('files.json').then((r) => r.json()).then((manifest) => {
      expected = manifest.files.reduce((sum, f) => sum + f.stored, 0);
      return manifest.files;
    });
    const batch = (wanted) => listed.then(async (all) => {
      const files = [];
      await eachLimited(all.filter(wanted), 6, async (f) => {
        const bytes = await download(f.path + (f.packed ? '.gz' : ''), f.packed);
        if (bytes)
          files.push([f.path, bytes]);
      });
      return files;
    });
    const first = batch((f) => f.first).then(async (files) => {
      if (levelSet && SET_NAME.test(levelSet))
        await downloadLevelSet(levelSet, files);
      return files;
    });
    const rest = first.then(() => batch((f) => !f.first));
    return { first, rest };
  }

  function makeFolders(FS, path) {
    let at = '';
    for (const part of path.split('/').slice(1, -1)) {
      at += '/' + part;
      try { FS.mkdir(at); } catch (e) { /* there already */ }
    }
  }

  // The files into the game's folder, which the game finds through its own program's
  // path; that folder is left unwritable, so the player's files go to $XDG_DATA_HOME.
  function layOut(FS, files) {
    try { FS.mkdir(GAME_FOLDER); } catch (e) { /* made before */ }
    FS.chmod(GAME_FOLDER, 0o755);
    for (const [path, bytes] of files) {
      const full = GAME_FOLDER + '/' + path;
      makeFolders(FS, full);
      FS.writeFile(full, bytes);
    }
    try { FS.symlink(GAME_FOLDER + '/zumborumble', '/proc/self/exe'); } catch (e) { /* made before */ }
    FS.chmod(GAME_FOLDER, 0o555);
  }

  return {
    GAME_FOLDER,
    download,
    downloadData,
    layOut,
    setProgress(fn) { onProgress = fn; },
  };
})();
