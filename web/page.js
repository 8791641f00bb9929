// The page around the game: the data downloaded (data.js) under a loading bar, the
// player's files kept in IndexedDB, the scene scaled to the window, messages, and the
// game itself started (game.js, game.wasm).
'use strict';

const GAME_FOLDER = ZumboData.GAME_FOLDER;
const SAVE_FOLDER = '/save';      // the player's folder: $XDG_DATA_HOME, kept in IndexedDB
const params = new URLSearchParams(location.search);
const $ = (id) => document.getElementById(id);

// --- the scene scaled to fit the window, keeping its shape -------------------------------
// The game's scene fills the window; the start-up dialog, a small window on the desktop,
// is shown at a whole multiple of its size.
let sceneWidth = 800, sceneHeight = 600;
function fitScene() {
  let scale = Math.min(window.innerWidth / sceneWidth, window.innerHeight / sceneHeight);
  if (sceneWidth < 800)
    scale = Math.max(1, Math.min(2, Math.floor(scale)));
  $('canvas').style.width = Math.floor(sceneWidth * scale) + 'px';
  $('canvas').style.height = Math.floor(sceneHeight * scale) + 'px';
}
window.addEventListener('resize', fitScene);
document.addEventListener('fullscreenchange', fitScene);

// --- messages --------------------------------------------------------------------------
function notice(text) {
  $('notice').textContent = text;
  $('notice').classList.remove('hidden');
}

function showMessage(first, second, done) {
  $('message-first').textContent = first;
  $('message-second').textContent = second;
  $('message').classList.remove('hidden');
  $('message-ok').focus();
  $('message-ok').onclick = () => {
    $('message').classList.add('hidden');
    $('canvas').focus();
    done();
  };
}

// Every file the game replaces is renamed into place; each rename under the player's
// folder is written through to IndexedDB, one sync at a time.
function keepPlayerFiles(FS, IDBFS, ready) {
  FS.mkdir(SAVE_FOLDER);
  let refused = false;
  const refuse = () => {
    if (!refused)
      notice('This browser keeps no storage for this page: your scores will not be kept.');
    refused = true;
  };
  try {
    if (!window.indexedDB)
      throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, SAVE_FOLDER);
  } catch (e) {
    refuse();
    ready();
    return;
  }
  let syncing = false, again = false;
  const persist = () => {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err)
        refuse();
      if (again) {
        again = false;
        persist();
      }
    });
  };
  const rename = FS.rename;
  FS.rename = function (from, to) {
    const result = rename.apply(FS, arguments);
    if (String(to).startsWith(SAVE_FOLDER + '/'))
      persist();
    return result;
  };
  FS.syncfs(true, (err) => {
    if (err)
      refuse();
    ready();
  });
}

// --- the game ------------------------------------------------------------------------------
// With ?trace=1 the game says how far its start-up got (its zumbo-trace lines): kept with
// the page's clock for the tests and the bench.
window.zumboMarks = [];
window.zumboMarkTimes = [];
function noteMark(text) {
  const m = /^zumbo-trace\s+[\d.]+ ms\s+(.*)$/.exec(text);
  if (m) {
    window.zumboMarks.push(m[1]);
    window.zumboMarkTimes.push([m[1], performance.now()]);
  }
}

function gameArguments() {
  const set = params.get('levels');
  return set ? ['--levels', GAME_FOLDER + '/sets/' + set] : [];
}

ZumboData.setProgress((share) => { $('loaded').style.width = (100 * share).toFixed(1) + '%'; });
const data = ZumboData.downloadData(params.get('levels'));
// The game's window waits for the rest of the data (the dialog shows meanwhile); the bar
// stays under the dialog until then.
let restLaidOut;
const allData = new Promise((resolve) => { restLaidOut = resolve; });
window.Module = {
  canvas: $('canvas'),
  gameFolder: GAME_FOLDER,
  showMessage: showMessage,
  onSceneSize(width, height) {
    sceneWidth = width;
    sceneHeight = height;
    fitScene();
  },
  preRun: [() => {
    const M = window.Module;
    M.addRunDependency('data');
    M.ENV.XDG_DATA_HOME = SAVE_FOLDER;
    if (params.get('trace'))
      M.ENV.ZUMBO_TRACE_STARTUP = '1';
    data.first.then((files) => {
      ZumboData.layOut(M.FS, files);
      keepPlayerFiles(M.FS, M.IDBFS, () => M.removeRunDependency('data'));
    }, (e) => {
      $('loading-text').textContent = 'The game could not be loaded: ' + e;
    });
    data.rest.then((files) => {
      ZumboData.layOut(M.FS, files);
      $('loading').classList.add('hidden');
      restLaidOut();
    });
  }],
  allData: allData,
  onRuntimeInitialized() {
    $('loading').classList.add('under');
    if (window.zumboBeforeStart)   // the browser tests' own set-up of the player's folder
      window.zumboBeforeStart(window.Module.FS, SAVE_FOLDER);
    $('canvas').focus();
    window.Module.callMain(gameArguments());
  },
  onExit() {
    $('ended').classList.remove('hidden');
  },
  print: (text) => console.log(text),
  printErr: (text) => {
    noteMark(text);
    console.warn(text);
  },
};
$('again').onclick = () => location.reload();

const script = document.createElement('script');
script.src = 'game.js';
document.body.appendChild(script);
