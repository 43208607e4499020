// The branding page in Chromium against a real backend: a brand made with an SVG logo that
// carries script is stored with a PNG drawn from it (the script never runs), a colour that is not
// "#RRGGBB" cannot be saved, and after a reload the brand is listed with its logo and its font,
// which the backend's font API serves.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;

const SVG_LOGO = `<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" viewBox="0 0 120 60" onload="window.__svgRan = 'onload'">
  <script>window.__svgRan = 'script';</script>
  <rect width="120" height="60" fill="#1A2B3C"/>
  <circle cx="30" cy="30" r="20" fill="#F0C040"/>
</svg>`;

before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'branding');
});

after(async () => {
  await stack?.stop();
});

test('a brand with an SVG logo is saved with a raster of it and listed after a reload', async () => {
  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/utilities/branding`);
  await page.getByText('No brands yet').waitFor();

  await page.getByRole('button', { name: 'New Brand' }).click();
  await page.getByPlaceholder('e.g. Acme Productions').fill('Harbour Lights Films');
  await page
    .getByTestId('brand-logo-input')
    .setInputFiles({ name: 'harbour.svg', mimeType: 'image/svg+xml', buffer: Buffer.from(SVG_LOGO) });
  await page.getByRole('button', { name: 'Remove logo' }).waitFor();

  const primary = page.getByRole('textbox', { name: 'Primary Color', exact: true });
  const save = page.getByRole('button', { name: 'Save Brand' });
  await primary.fill('#1A2B3');
  await page.getByText('Use a colour like #4A90A4').waitFor();
  assert.equal(await save.isDisabled(), true);
  await primary.fill('#1A2B3C');
  await page.getByLabel('Font Family (Google Fonts)').selectOption('Open Sans');
  await save.click();
  await page.getByText('Brand created').first().waitFor();

  const { data: rows, error } = await stack.backend
    .serviceClient()
    .from('user_brands')
    .select('name, primary_color, secondary_color, font_family, logo_url')
    .eq('user_id', user.userId);
  assert.equal(error, null);
  assert.equal(rows.length, 1);
  const [row] = rows;
  assert.deepEqual(
    { name: row.name, primary_color: row.primary_color, secondary_color: row.secondary_color, font_family: row.font_family },
    { name: 'Harbour Lights Films', primary_color: '#1A2B3C', secondary_color: null, font_family: 'Open Sans' },
  );
  assert.match(row.logo_url, new RegExp(`/brand-logos/${user.userId}/\\d+\\.(png|webp)$`));
  const stored = await fetch(row.logo_url);
  assert.equal(stored.status, 200);
  assert.match(stored.headers.get('content-type'), /^image\/(png|webp)$/);
  assert.doesNotMatch(Buffer.from(await stored.arrayBuffer()).toString('latin1'), /<svg|<script/);

  const fontFiles = [];
  page.on('response', (response) => {
    if (response.url().includes('/fonts/v1/files/open-sans/')) fontFiles.push(response.status());
  });
  await page.reload();
  const card = page.getByTestId('brand-card');
  await card.getByText('Harbour Lights Films').waitFor();
  const logo = card.getByRole('img', { name: 'Harbour Lights Films logo' });
  assert.equal(await logo.getAttribute('src'), row.logo_url);
  await page.waitForFunction((img) => img.complete && img.naturalWidth > 0, await logo.elementHandle());
  assert.equal(await card.getByText('Open Sans').count(), 1);
  assert.equal(await page.evaluate(async () => (await document.fonts.load('16px "Open Sans"')).length > 0), true);
  assert.ok(fontFiles.length > 0 && fontFiles.every((status) => status === 200), `font files answered ${fontFiles}`);
  assert.equal(await page.evaluate(() => window.__svgRan ?? null), null);
  await page.close();
});

test('a brand is edited from its card and deleted at once', async () => {
  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/utilities/branding`);
  const card = page.getByTestId('brand-card');
  await card.hover();
  await card.getByRole('button', { name: 'Edit brand' }).click();
  assert.equal(await page.getByPlaceholder('e.g. Acme Productions').inputValue(), 'Harbour Lights Films');
  assert.equal(await page.getByRole('textbox', { name: 'Primary Color', exact: true }).inputValue(), '#1A2B3C');
  assert.equal(await page.getByRole('button', { name: 'New Brand' }).count(), 0);
  await page.getByRole('textbox', { name: 'Secondary Color', exact: true }).fill('#FFFFFF');
  await page.getByRole('button', { name: 'Save Brand' }).click();
  await page.getByText('Brand updated').first().waitFor();
  await page.getByRole('button', { name: 'New Brand' }).waitFor();
  const admin = stack.backend.serviceClient();
  const { data: edited } = await admin.from('user_brands').select('secondary_color').eq('user_id', user.userId).single();
  assert.equal(edited.secondary_color, '#FFFFFF');

  await card.hover();
  await card.getByRole('button', { name: 'Delete brand' }).click();
  await page.getByText('No brands yet').waitFor();
  const { data: left } = await admin.from('user_brands').select('id').eq('user_id', user.userId);
  assert.deepEqual(left, []);
  await page.close();
});
