// The score site in a real browser: each page in each language, at a phone's
// width and a wide screen's, in the light and the dark look. Started by ctest
// (tests/web/CMakeLists.txt), which gives the server, the database filler and
// the browser through the environment; the screenshots go to CQ_SHOTS.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const langs = ['de', 'en', 'es', 'fr', 'it'];
const widths = [360, 1280];
const themes = ['light', 'dark'];
const shots = process.env.CQ_SHOTS || path.join(os.tmpdir(), 'cq-site-shots');
const packageName = 'colorquest-royale_1.1-1_amd64.deb';

let server;
let browser;
let base;
let dir;

function need(name) {
  const value = process.env[name];
  assert.ok(value, `${name} is not set: run this test through ctest`);
  return value;
}

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cq-site-'));
  fs.mkdirSync(path.join(dir, 'telechargement'));
  fs.writeFileSync(path.join(dir, 'telechargement', packageName), 'not really a package\n');
  execFileSync(need('CQ_SITE_FIXTURE'), [path.join(dir, 'scores.db')]);
  fs.writeFileSync(path.join(dir, 'server.ini'), [
    '[server]', 'address=127.0.0.1', 'port=0', 'access_log=',
    '[database]', 'connection=sqlite:scores.db',
    '[game]', 'version=1.1', 'download_dir=telechargement', `debian_package=${packageName}`, ''].join('\n'));
  server = spawn(need('CQ_SERVER_EXE'), ['--config', path.join(dir, 'server.ini')],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  const port = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`the server did not start: ${text}`)), 20000);
    const read = (chunk) => {
      text += chunk;
      const m = /listening on \S+ port (\d+)/.exec(text);
      if (m) { clearTimeout(timer); resolve(Number(m[1])); }
    };
    server.stdout.on('data', read);
    server.stderr.on('data', read);
    server.on('exit', (code) => reject(new Error(`the server stopped (${code}): ${text}`)));
  });
  base = `http://127.0.0.1:${port}`;
  // Root has no user namespace for the sandbox (a CI container): only there is it left off.
  // A container's /dev/shm is small: the browser keeps its shared memory in /tmp.
  const args = ['--disable-gpu', '--font-render-hinting=none', '--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: need('CQ_CHROMIUM'), headless: true, args });
  fs.mkdirSync(shots, { recursive: true });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill('SIGTERM');
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// A page loaded as a visitor sees it; any refusal by the security policy or
// any error in the console fails the test.
async function open(url, { width = 1280, theme = 'light', headers = {} } = {}) {
  const page = await browser.newPage();
  const problems = [];
  // A missing resource is told by the response itself, below; the browser's own
  // look for /favicon.ico, outside the game's folder, is none of the site's.
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) problems.push(m.text());
  });
  page.on('response', (r) => {
    if (r.status() >= 400 && new URL(r.url()).pathname !== '/favicon.ico') problems.push(`${r.status()}: ${r.url()}`);
  });
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()}`));
  await page.setCacheEnabled(false);
  await page.setViewport({ width, height: 800 });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: theme }]);
  await page.setExtraHTTPHeaders(headers);
  const response = await page.goto(url, { waitUntil: 'load' });
  return { page, response, problems };
}

async function checkPage(page, problems, label) {
  assert.deepEqual(problems, [], `${label}: console`);
  const layout = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth,
    inner: window.innerWidth,
    styled: getComputedStyle(document.body).marginTop === '0px',
    lang: document.documentElement.lang,
  }));
  assert.ok(layout.styled, `${label}: the style sheet was refused`);
  assert.ok(layout.scroll <= layout.inner, `${label}: ${layout.scroll} px wide in ${layout.inner}`);
  // The page's policy forbids every script; the test's own goes in through the debugger.
  await page.evaluate(axeSource);
  const result = await page.evaluate(async () => window.axe.run(document, { resultTypes: ['violations'] }));
  const violations = result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(' | ')}`);
  assert.deepEqual(violations, [], `${label}: accessibility`);
  return layout;
}

const pages = (lang) => ({
  home: `${base}/cqroyale/?lang=${lang}`,
  table: `${base}/cqroyale/cqroyale_affiche_scores.php?lang=${lang}`,
  game: `${base}/cqroyale/partie?nbpions=5&nbcouleurs=8&doublons=1&trous=0&temps_nbcoups=1&lang=${lang}`,
});

for (const lang of langs) {
  test(`every page in ${lang}, at two widths and in both looks`, async () => {
    for (const [name, url] of Object.entries(pages(lang))) {
      for (const width of widths) {
        for (const theme of themes) {
          const label = `${name} ${lang} ${width} ${theme}`;
          const { page, response, problems } = await open(url, { width, theme });
          assert.equal(response.status(), 200, label);
          await page.screenshot({ path: path.join(shots, `${name}-${lang}-${width}-${theme}.png`), fullPage: true });
          const layout = await checkPage(page, problems, label);
          assert.equal(layout.lang, lang, label);
          await page.close();
        }
      }
    }
  });
}

test('every best of the table links to its game, drawn', async () => {
  const { page } = await open(pages('en').table);
  const links = await page.$$eval('td a', (as) => as.map((a) => a.href));
  const empty = await page.$$eval('td.vide', (tds) => tds.length);
  assert.equal(links.length, 48);
  assert.equal(empty, 0);
  const texts = await page.evaluate(() => document.body.innerText);
  assert.ok(!texts.includes('secret'), 'an e-mail address shows');
  assert.ok(texts.includes('<b>Bob</b> & "Co"'), 'the nickname is not shown as typed');
  await page.close();
  let drawn = 0;
  let refused = 0;
  for (const link of links) {
    const { page: game, response } = await open(link);
    assert.equal(response.status(), 200, link);
    const board = await game.evaluate(() => {
      const svg = document.querySelector('figure svg');
      if (!svg) return null;
      return { rows: [...svg.querySelectorAll('g[role="img"]')].map((g) => g.getAttribute('aria-label')) };
    });
    if (board) {
      drawn += 1;
      assert.ok(board.rows.length >= 4, `${link}: the code and its rows`);
      assert.match(board.rows[0], /^Code: /, link);
      assert.match(board.rows.at(-1), /black/, link);
    } else {
      refused += 1;
      assert.ok((await game.content()).includes('This game cannot be drawn.'), link);
    }
    await game.close();
  }
  // The filler spoils exactly one record.
  assert.equal(refused, 1);
  assert.equal(drawn, 47);
});

test('the keyboard reaches the links, with a visible focus', async () => {
  const { page } = await open(pages('fr').table, { width: 360 });
  await page.keyboard.press('Tab');
  const first = await page.evaluate(() => {
    const a = document.activeElement;
    const s = getComputedStyle(a);
    const r = a.getBoundingClientRect();
    return { text: a.textContent, outline: s.outlineStyle, width: s.outlineWidth, top: r.top };
  });
  assert.equal(first.text, 'Aller au contenu');
  assert.equal(first.outline, 'solid');
  assert.equal(first.width, '3px');
  assert.ok(first.top >= 0, 'the skip link stays off screen when focused');
  await page.keyboard.press('Enter');
  for (let i = 0; i < 12; ++i) await page.keyboard.press('Tab');
  const later = await page.evaluate(() => document.activeElement.closest('main') !== null);
  assert.ok(later, 'the table\'s links are reached');
  await page.close();
});

test('the home page speaks the browser\'s language and offers the package', async () => {
  const cases = [['fr-CH, fr;q=0.9, en;q=0.8', 'fr'], ['pt-BR, it;q=0.5', 'it'], ['de;q=0.2, es', 'es'],
    ['en;q=x', 'en'], ['', 'en']];
  for (const [header, lang] of cases) {
    const { page, response } = await open(`${base}/cqroyale/`, { headers: { 'Accept-Language': header } });
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang, header);
    assert.equal(response.headers()['content-language'], lang, header);
    await page.close();
  }
  const { page } = await open(pages('en').home);
  const text = await page.evaluate(() => document.body.innerText);
  const sha = execFileSync('sha256sum', [path.join(dir, 'telechargement', packageName)]).toString().split(' ')[0];
  assert.ok(text.includes(sha), 'the SHA-256 of the package');
  assert.ok(text.includes(packageName));
  const href = await page.$eval('a[download]', (a) => a.href);
  const download = await fetch(href);
  assert.equal(download.status, 200);
  assert.equal(await download.text(), 'not really a package\n');
  const images = await page.$$eval('img', (is) => is.map((i) => ({ ok: i.complete && i.naturalWidth > 0, alt: i.alt })));
  for (const image of images) assert.ok(image.ok && image.alt, JSON.stringify(image));
  await page.close();
});

test('HTTP: HEAD as GET, a redirect that keeps the prefix, a validator, a strict policy', async () => {
  const url = pages('de').table;
  const get = await fetch(url);
  const body = await get.text();
  const head = await fetch(url, { method: 'HEAD' });
  assert.equal(head.status, 200);
  assert.equal(head.headers.get('content-length'), String(Buffer.byteLength(body)));
  assert.equal(get.headers.get('content-type'), 'text/html; charset=utf-8');
  assert.match(get.headers.get('cache-control'), /max-age=\d+/);
  assert.equal(get.headers.get('vary'), 'Accept-Language');
  const csp = get.headers.get('content-security-policy');
  assert.match(csp, /default-src 'none'/);
  assert.doesNotMatch(csp, /script-src|unsafe|https?:/);
  const again = await fetch(url, { headers: { 'If-None-Match': get.headers.get('etag') } });
  assert.equal(again.status, 304);
  const folder = await fetch(`${base}/cqroyale`, { redirect: 'manual' });
  assert.equal(folder.status, 301);
  assert.equal(folder.headers.get('location'), 'cqroyale/');
  assert.ok(Buffer.byteLength(body) <= 40 * 1024, `${Buffer.byteLength(body)} bytes`);
});
