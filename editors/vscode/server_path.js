// Where the extension finds vorel2-lsp: the setting vorel2.lsp.path when it
// is set, else beside the vorel2-asm found on the PATH (its real folder, so
// that a link on the PATH leads to the installation), else vorel2-lsp on the
// PATH. No VS Code API here, so that the tests run it under plain node.
'use strict';
const fs = require('fs');
const path = require('path');

function executableName(base, platform) {
  return platform === 'win32' ? base + '.exe' : base;
}

function isExecutable(file) {
  try {
    const stat = fs.statSync(file);
    if (!stat.isFile()) return false;
    if (process.platform !== 'win32') fs.accessSync(file, fs.constants.X_OK);
    return true;
  } catch (error) {
    return false;
  }
}

function onPath(name, envPath) {
  for (const folder of (envPath || '').split(path.delimiter)) {
    if (!folder) continue;
    const candidate = path.join(folder, name);
    if (isExecutable(candidate)) return candidate;
  }
  return undefined;
}

// settingPath: the value of vorel2.lsp.path; envPath: the PATH.
// Returns { command, found } where found says how ("setting", "asm", "path"),
// or undefined when there is no vorel2-lsp.
function findServer(settingPath, envPath, platform = process.platform) {
  if (settingPath) return { command: settingPath, found: 'setting' };
  const lsp = executableName('vorel2-lsp', platform);
  const asm = onPath(executableName('vorel2-asm', platform), envPath);
  if (asm) {
    let folder = path.dirname(asm);
    try {
      folder = path.dirname(fs.realpathSync(asm));
    } catch (error) {
      // the folder on the PATH, then
    }
    const beside = path.join(folder, lsp);
    if (isExecutable(beside)) return { command: beside, found: 'asm' };
  }
  const plain = onPath(lsp, envPath);
  if (plain) return { command: plain, found: 'path' };
  return undefined;
}

module.exports = { findServer };
