// Exported ipuz and .puz files as other programs read them: the npm packages
// @xwordly/xword-parser and puzjs parse what rindo-cli wrote, and rindo-cli
// reads a .puz that puzjs wrote. What each file should hold comes from
// rindo-cli info --json of the puzzle it was written from.
//
// node exchange-consumers.mjs <rindo-cli> <examples folder> <npm folder> <work folder>
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [cli, examples, npm, work] = process.argv.slice(2);
const require = createRequire(path.join(npm, 'package.json'));
const puzjs = require('puzjs');
const parserPackage = path.dirname(require.resolve('@xwordly/xword-parser/package.json'));
const parserEntry = JSON.parse(fs.readFileSync(path.join(parserPackage, 'package.json'))).exports['.'].import;
const xword = await import(pathToFileURL(path.join(parserPackage, parserEntry)));
fs.mkdirSync(work, { recursive: true });

function run(...args) {
  const result = spawnSync(cli, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `rindo-cli ${args.join(' ')}: ${result.stderr}`);
  return result;
}
const info = (file) => JSON.parse(run('info', file, '--json').stdout);
const at = (name) => path.join(work, name);

// puzjs talks on the console while it decodes.
function quietly(f) {
  const log = console.log;
  console.log = () => {};
  try { return f(); } finally { console.log = log; }
}

// What a file written from the puzzle described by `truth` must hold.
function expected(truth, clueText = (t) => t) {
  const rows = truth.Cells;
  const cells = rows.map((row) => row.map((c) => ({
    black: c.Kind !== 1,
    solution: c.Kind === 1 ? c.Letter + c.Letter2 : undefined,
    number: c.Kind === 1 && c.Number > 0 ? c.Number : undefined,
  })));
  const across = [], down = [];
  for (const row of rows) for (const c of row) {
    if (c.Kind !== 1 || c.Number <= 0) continue;
    if (c.AcrossStart) across.push({ number: c.Number, text: clueText(c.AcrossDefinition) });
    if (c.DownStart) down.push({ number: c.Number, text: clueText(c.DownDefinition) });
  }
  return { width: rows[0].length, height: rows.length, cells, across, down };
}

// The unified puzzle of xword-parser against what we expect. With
// textsInFileOrder the clue texts are compared as one list, as the file holds
// them, not per clue.
function checkParsed(puzzle, want, what, textsInFileOrder = false) {
  assert.equal(puzzle.grid.width, want.width, `${what}: width`);
  assert.equal(puzzle.grid.height, want.height, `${what}: height`);
  want.cells.forEach((row, y) => row.forEach((c, x) => {
    const got = puzzle.grid.cells[y][x];
    assert.equal(got.isBlack, c.black, `${what}: block at [${x + 1}, ${y + 1}]`);
    if (!c.black) assert.equal(got.solution, c.solution, `${what}: letter at [${x + 1}, ${y + 1}]`);
    if (c.number) assert.equal(got.number, c.number, `${what}: number at [${x + 1}, ${y + 1}]`);
  }));
  for (const direction of ['across', 'down'])
    assert.deepEqual(puzzle.clues[direction].map(({ number, text }) => ({ number, text: textsInFileOrder ? '' : text })),
                     want[direction].map(({ number, text }) => ({ number, text: textsInFileOrder ? '' : text })),
                     `${what}: ${direction} clues`);
  if (textsInFileOrder) {
    const texts = (clues) => [...clues.across, ...clues.down].map((c) => c.text).sort();
    assert.deepEqual(texts(puzzle.clues), texts(want), `${what}: clue texts`);
  }
}

// The .puz checksums, computed here from the format's description.
function checkPuzChecksums(bytes, what) {
  const sum = (data, s = 0) => {
    for (const b of data) s = ((((s >> 1) | ((s & 1) << 15)) + b) & 0xffff);
    return s;
  };
  const u16 = (at) => bytes[at] | (bytes[at + 1] << 8);
  const w = bytes[0x2c], h = bytes[0x2d], n = u16(0x2e);
  const solution = bytes.subarray(0x34, 0x34 + w * h), fill = bytes.subarray(0x34 + w * h, 0x34 + 2 * w * h);
  let at = 0x34 + 2 * w * h;
  const text = () => { const end = bytes.indexOf(0, at); const t = bytes.subarray(at, end); at = end + 1; return t; };
  const [title, author, copyright] = [text(), text(), text()];
  const clues = Array.from({ length: n }, text);
  const notes = text();
  const texts = (s) => {
    for (const t of [title, author, copyright]) if (t.length) s = sum([...t, 0], s);
    for (const c of clues) s = sum(c, s);
    if (notes.length) s = sum([...notes, 0], s);
    return s;
  };
  const header = sum(bytes.subarray(0x2c, 0x34));
  assert.equal(u16(0x0e), header, `${what}: header checksum`);
  assert.equal(u16(0x00), texts(sum(fill, sum(solution, header))), `${what}: file checksum`);
  const parts = [header, sum(solution), sum(fill), texts(0)];
  parts.forEach((p, i) => {
    assert.equal(bytes[0x10 + i], 'ICHE'.charCodeAt(i) ^ (p & 0xff), `${what}: masked low checksum ${i}`);
    assert.equal(bytes[0x14 + i], 'ATED'.charCodeAt(i) ^ (p >> 8), `${what}: masked high checksum ${i}`);
  });
}

// 1. The general example as ipuz: numbers, letters, blocks and definitions.
const general = path.join(examples, 'general.kvw');
run('convert', general, at('general.ipuz'));
const generalIpuz = fs.readFileSync(at('general.ipuz'), 'utf8');
checkParsed(xword.parse(generalIpuz, { filename: 'general.ipuz' }), expected(info(general)), 'general.ipuz');

// 2. The Hungarian example as ipuz: its clues stand in clue squares, one
// clue for each arrow, in the block of text the arrow takes.
const hungarian = path.join(examples, 'hungarian.kvw');
run('convert', hungarian, at('hungarian.ipuz'));
const hungarianTruth = info(hungarian);
const hungarianParsed = xword.parse(fs.readFileSync(at('hungarian.ipuz'), 'utf8'), { filename: 'hungarian.ipuz' });
checkParsed(hungarianParsed, expected(hungarianTruth), 'hungarian.ipuz');
const raw = JSON.parse(fs.readFileSync(at('hungarian.ipuz'), 'utf8'));
const clueSquareTexts = hungarianTruth.Cells.flat().filter((c) => c.Kind === 2)
  .flatMap((c) => c.Text.replace(/\r\n/g, '\n').split('\n-\n'));
const inSquares = [...raw.clues.Across, ...raw.clues.Down].filter((c) => c.location);
assert.deepEqual(inSquares.map((c) => c.clue).sort(), [...clueSquareTexts].sort(), 'hungarian.ipuz: clue square texts');
for (const clue of inSquares)
  assert.ok(clue.cells.length >= 2, `hungarian.ipuz: clue "${clue.clue}" names the cells of its word`);
// The word through the bend keeps it: down its column, then across.
const bent = raw.clues.Down.find((c) => !c.location);
assert.deepEqual(bent.cells.slice(3, 7), [[2, 6], [2, 7], [3, 7], [4, 7]], 'hungarian.ipuz: the bent word');

// 3. The general example as .puz.
const puzRun = run('convert', general, at('general.puz'));
assert.match(puzRun.stderr, /'ő' \(U\+0151\) cannot be written in ISO-8859-1; written as 'ö'/);
const latin1 = (t) => t.replace(/ő/g, 'ö').replace(/ű/g, 'ü').replace(/Ő/g, 'Ö').replace(/Ű/g, 'Ü');
const puzWant = expected(info(general), latin1);
const puzBytes = fs.readFileSync(at('general.puz'));
checkPuzChecksums(puzBytes, 'general.puz');
// xword-parser 1.0.5 hands a .puz's clue texts to all across clues first,
// then to the down ones, where the format interleaves them by number (as
// puzjs reads them below); so it is held to the numbers and to the texts as
// a whole.
checkParsed(xword.parse(puzBytes, { filename: 'general.puz' }), puzWant, 'general.puz (xword-parser)', true);
const decoded = quietly(() => puzjs.decode(new Uint8Array(puzBytes)));
assert.deepEqual(decoded.grid, puzWant.cells.map((row) => row.map((c) => (c.black ? '.' : c.solution))),
                 'general.puz (puzjs): grid');
for (const direction of ['across', 'down'])
  for (const { number, text } of puzWant[direction])
    assert.equal(decoded.clues[direction][number], text, `general.puz (puzjs): ${number} ${direction}`);
assert.equal(decoded.meta.title, info(general).PageItems[8].Text, 'general.puz (puzjs): title');

// 4. A .puz that puzjs wrote comes in with its letters, blocks and clues.
// (puzjs leaves its checksums at zero and writes the clue count the wrong way
// round; both are reported, neither stops the import.)
const made = quietly(() => puzjs.encode({
  grid: [['C', 'A', 'T'], ['A', '.', 'O'], ['B', 'É', 'E']],
  meta: { title: 'Három', author: '', copyright: '', description: '' },
  circles: [],
  clues: { across: [undefined, 'Feline', undefined, 'Bee'], down: [undefined, 'Cab', 'Toe'] },
}));
fs.writeFileSync(at('made.puz'), Buffer.from(made));
const importRun = run('convert', at('made.puz'), at('made.kvw'));
assert.match(importRun.stderr, /checksums do not match/);
const madeInfo = info(at('made.kvw'));
assert.deepEqual(madeInfo.Cells.map((row) => row.map((c) => (c.Kind === 1 ? c.Letter : '.')).join('')),
                 ['CAT', 'A.O', 'BÉE']);
assert.deepEqual(madeInfo.AcrossList, ['1|Feline.', '3|Bee.']);
assert.deepEqual(madeInfo.DownList, ['1|Cab.', '2|Toe.']);
assert.equal(madeInfo.PageItems[8].Text, 'Három');
console.log('exchange consumers: all checks passed');
