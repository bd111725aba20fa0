// Draws the nine avatars and the two background patterns once, as SVG files under assets/images/;
// the results are committed. Run from the repository root after installing the pinned generators
// into a scratch folder:
//   npm install --no-save --prefix /tmp/gen @dicebear/core@9.4.3 @dicebear/lorelei@9.4.3 hero-patterns@2.1.0
//   NODE_PATH=/tmp/gen/node_modules node tools/assets/make_avatars_and_patterns.mjs
// The avatar style is CC0; the pattern tiles are MIT (both listed in the licence view).
import { createRequire } from 'node:module';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const require = createRequire(join(process.env.NODE_PATH ?? '.', 'x.js'));
const { createAvatar } = require('@dicebear/core');
const lorelei = require('@dicebear/lorelei');
const heroPatterns = require('hero-patterns');

const out = join(process.cwd(), 'assets', 'images');
mkdirSync(join(out, 'avatars'), { recursive: true });
mkdirSync(join(out, 'patterns'), { recursive: true });

const backgrounds = ['b6e3f4', 'c0aede', 'd1d4f9', 'ffd5dc', 'ffdfbf', 'c9ecc1', 'fbdfb6', 'cce5ff', 'ffd9df'];
for (let i = 1; i <= 9; ++i) {
  const svg = createAvatar(lorelei, {
    seed: `quillary-avatar-${i}`,
    backgroundColor: [backgrounds[i - 1]],
    size: 128,
  }).toString();
  writeFileSync(join(out, 'avatars', `avatar-${i}.svg`), svg + '\n');
}

// A pattern tile from the package comes as a CSS url("data:image/svg+xml,…"); it is repeated over
// a wide canvas so that a card can cover itself with it.
function tiled(name, tileCss, width, height, title) {
  const tile = decodeURIComponent(tileCss.replace(/^url\(["']data:image\/svg\+xml,/, '').replace(/["']\)$/, ''));
  const size = tile.match(/width="(\d+)" height="(\d+)"/);
  // The tile's own paint (fill, opacity) sits on its root element: keep it on a group.
  const paint = [...tile.matchAll(/ (fill|fill-opacity|fill-rule)="([^"]*)"/g)]
    .filter((m) => tile.indexOf(m[0]) < tile.indexOf('>'))
    .map((m) => `${m[1]}="${m[2]}"`).join(' ');
  const inner = `<g ${paint}>` + tile.replace(/^<svg[^>]*>/, '').replace(/<\/svg>$/, '') + '</g>';
  const [tw, th] = [Number(size[1]), Number(size[2])];
  // Tiles are placed with <use> (the SVG renderer has no <pattern> element).
  const uses = [];
  for (let y = 0; y < height; y += th)
    for (let x = 0; x < width; x += tw) uses.push(`  <use xlink:href="#${name}" x="${x}" y="${y}"/>`);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 ${width} ${height}" width="${width}" height="${height}">
  <title>${title}</title>
  <defs><g id="${name}">${inner}</g></defs>
${uses.join('\n')}
</svg>
`;
  writeFileSync(join(out, 'patterns', `${name}.svg`), svg);
}

tiled('pattern', heroPatterns.topography('#FFFFFF', 0.12), 1200, 600, 'Topography');
tiled('user-bg', heroPatterns.circuitBoard('#9E9E9E', 0.25), 1200, 400, 'Circuit board');
