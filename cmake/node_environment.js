// A program of the browser build run by node sees the environment it was started with.
Module['preRun'] = [function () {
  for (var name in process.env)
    ENV[name] = process.env[name];
}];
