// node check_server_path.js <editors/vscode>: the VS Code extension finds
// vorel2-lsp by its setting, then beside the vorel2-asm on the PATH (through
// a link to its real folder), then on the PATH, and never takes a file that
// cannot be run.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { findServer } = require(path.resolve(process.argv[2], 'server_path.js'));

const top = fs.mkdtempSync(path.join(os.tmpdir(), 'vorel2-server-path-'));
function program(folder, name, mode = 0o755) {
  fs.mkdirSync(path.join(top, folder), { recursive: true });
  const file = path.join(top, folder, name);
  fs.writeFileSync(file, '#!/bin/sh\n');
  fs.chmodSync(file, mode);
  return file;
}
const installed = program('install/bin', 'vorel2-asm');
const besideAsm = program('install/bin', 'vorel2-lsp');
const onPath = program('other', 'vorel2-lsp');
program('lonely', 'vorel2-asm');
program('plain', 'vorel2-lsp', 0o644);
fs.mkdirSync(path.join(top, 'links'));
fs.symlinkSync(installed, path.join(top, 'links', 'vorel2-asm'));
const folders = (...names) => names.map((n) => path.join(top, n)).join(path.delimiter);

const cases = [
  ['the setting wins', '/opt/lsp', folders('install/bin', 'other'), { command: '/opt/lsp', found: 'setting' }],
  ['beside the vorel2-asm a link leads to', '', folders('links', 'other'), { command: besideAsm, found: 'asm' }],
  ['beside vorel2-asm before the PATH', '', folders('other', 'install/bin'), { command: besideAsm, found: 'asm' }],
  ['on the PATH when vorel2-asm has none beside it', '', folders('lonely', 'other'), { command: onPath, found: 'path' }],
  ['a file that cannot be run is passed over', '', folders('plain', 'other'), { command: onPath, found: 'path' }],
  ['nothing at all', '', folders('plain', 'lonely'), undefined],
];
let failed = 0;
for (const [what, setting, envPath, expected] of cases) {
  const got = findServer(setting, envPath, 'linux');
  if (JSON.stringify(got) !== JSON.stringify(expected)) {
    console.error(`FAIL: ${what}: got ${JSON.stringify(got)}, expected ${JSON.stringify(expected)}`);
    failed++;
  }
}
fs.rmSync(top, { recursive: true, force: true });
if (failed) process.exit(1);
console.log(`server path: ${cases.length} cases hold`);
