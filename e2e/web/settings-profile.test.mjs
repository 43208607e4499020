// The Settings page in Chromium against a real backend: a new display name, a cropped avatar, the
// dark theme and compact density are saved, stay after a reload and show in a second browser that
// signs in to the same account; saving a default view keeps another page's preference keys.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { sessionKey, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { webRoot } from './support/webPackages.mjs';

let stack;
let user;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'nova');
});
after(async () => {
  await stack?.stop();
});

async function until(read, accept, what) {
  for (let attempt = 0; attempt < 100; attempt += 1) {
    const value = await read();
    if (accept(value)) return value;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`timed out waiting for ${what}`);
}

async function storedProfile() {
  const { data } = await stack.backend.serviceClient().from('profiles').select('display_name, avatar_url').eq('id', user.userId).single();
  return data;
}

async function storedSettings() {
  const { data } = await stack.backend
    .serviceClient()
    .from('user_settings')
    .select('theme, compact_density, shotlist_toolbar_config')
    .eq('user_id', user.userId)
    .maybeSingle();
  return data;
}

// What a signed-in page shows of the saved settings, on the Profile and Personalisation tabs.
async function expectSavedSettingsShown(page) {
  await page.goto(`${stack.site.url}/settings`);
  const personal = page.getByRole('region', { name: 'Personal information' });
  await personal.getByTestId('profile-display-name').filter({ hasText: 'Nova Director' }).waitFor();
  const avatar = personal.getByRole('img', { name: 'Nova Director' });
  await avatar.waitFor();
  assert.match(await avatar.getAttribute('src'), new RegExp(`/avatars/${user.userId}/avatar\\.(webp|jpg)\\?t=\\d+$`));

  await page.goto(`${stack.site.url}/settings?tab=personalisation`);
  await page.getByRole('switch', { name: 'Toggle compact density' }).and(page.locator('[data-state=checked]')).waitFor();
  await page.getByRole('group', { name: 'Appearance' }).getByRole('button', { name: 'Dark', pressed: true }).waitFor();
  await page.waitForFunction(() => document.documentElement.classList.contains('dark'));
  await page.waitForFunction(() => document.documentElement.getAttribute('data-rk-density') === 'compact');
}

test('profile and appearance settings stay after a reload and follow the account to another browser', { timeout: 240_000 }, async () => {
  // Another page's key in the shared preference object, which the settings writes must keep.
  const seeded = await stack.backend
    .serviceClient()
    .from('user_settings')
    .upsert({ user_id: user.userId, shotlist_toolbar_config: { peopleColumnWidths: { name: 240 } } });
  assert.equal(seeded.error, null);

  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/settings`);
    const personal = page.getByRole('region', { name: 'Personal information' });
    await personal.getByRole('button', { name: 'Edit name' }).click();
    await personal.getByRole('textbox', { name: 'Your name' }).fill('  Nova Director  ');
    await personal.getByRole('button', { name: 'Save', exact: true }).click();
    await personal.getByTestId('profile-display-name').filter({ hasText: 'Nova Director' }).waitFor();
    assert.equal((await storedProfile()).display_name, 'Nova Director');

    const picture = await readFile(join(webRoot, 'public/icon-192.png'));
    await personal.getByLabel('Change photo').setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: picture });
    const cropper = page.getByRole('region', { name: 'Crop your photo' });
    const savePhoto = cropper.getByRole('button', { name: 'Save photo' });
    await page.waitForFunction((button) => !button.disabled, await savePhoto.elementHandle());
    await savePhoto.click();
    await cropper.waitFor({ state: 'detached' });
    const { avatar_url: avatarUrl } = await until(storedProfile, (row) => row?.avatar_url, 'the avatar address');
    const served = await fetch(avatarUrl);
    assert.equal(served.status, 200);
    // The picture is stored in the format the upload shrank it to, named for that format.
    const format = avatarUrl.includes('/avatar.webp?') ? 'image/webp' : 'image/jpeg';
    assert.equal(served.headers.get('content-type'), format);

    await page.getByRole('navigation', { name: 'Settings' }).getByRole('button', { name: 'Personalisation' }).click();
    await page.getByRole('group', { name: 'Appearance' }).getByRole('button', { name: 'Dark' }).click();
    await page.getByRole('switch', { name: 'Toggle compact density' }).click();
    await page.getByRole('group', { name: 'Shot List' }).getByRole('button', { name: 'Cards' }).click();
    const settings = await until(
      storedSettings,
      (row) => row?.theme === 'dark' && row.compact_density === true && row.shotlist_toolbar_config?.defaultViews?.shotlist === 'cards',
      'the saved appearance and default view',
    );
    assert.deepEqual(settings.shotlist_toolbar_config, { peopleColumnWidths: { name: 240 }, defaultViews: { shotlist: 'cards' } });
    await page.getByRole('group', { name: 'Shot List' }).getByRole('button', { name: 'Cards', pressed: true }).waitFor();

    await page.reload();
    await expectSavedSettingsShown(page);
  } finally {
    await page.close();
  }

  // A second browser with nothing cached signs in to the same account on its own.
  const other = await launchChromium();
  try {
    const client = stack.backend.client();
    const signedIn = await client.auth.signInWithPassword({ email: user.email, password: user.password });
    assert.equal(signedIn.error, null);
    const page2 = await other.newPage();
    page2.setDefaultTimeout(60_000);
    await page2.setViewportSize({ width: 1440, height: 900 });
    await page2.goto(`${stack.site.url}/robots.txt`);
    await page2.evaluate(
      ([key, session]) => localStorage.setItem(key, session),
      [sessionKey(stack.backend), JSON.stringify(signedIn.data.session)],
    );
    await expectSavedSettingsShown(page2);
  } finally {
    await other.close();
  }
});
