// The debug adapter that VS Code starts for a "vorel2" launch: it runs
// `vorel2-sim --dap` (from the PATH, or the program that VOREL2_SIM names)
// and joins its standard input and output to the editor's.
'use strict';
const { spawn } = require('child_process');

const sim = process.env.VOREL2_SIM || (process.platform === 'win32' ? 'vorel2-sim.exe' : 'vorel2-sim');
const child = spawn(sim, ['--dap'], { stdio: ['pipe', 'pipe', 'inherit'] });
process.stdin.pipe(child.stdin);
child.stdout.pipe(process.stdout);
child.on('error', (error) => {
  process.stderr.write(`vorel2: cannot start ${sim}: ${error.message}\n`);
  process.exit(2);
});
child.on('exit', (code) => process.exit(code === null ? 2 : code));
