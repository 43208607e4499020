// The onboarding questions after the profile step, in the page against the real backend: the
// look recolours the frame for this page only, the questions (answered or skipped) lead to the
// launchpad, which marks onboarding finished and starts the user where they picked.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually } from './support/rows.mjs';
import { signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;

before(async () => {
  stack = await startStack();
});

after(async () => {
  await stack?.stop();
});

// A confirmed account that has finished its profile step and stands at the look step.
async function userAtLookStep(name) {
  const user = await signedInUser(stack.backend, name);
  const admin = stack.backend.serviceClient();
  const { error } = await admin
    .from('profiles')
    .update({ display_name: user.displayName, onboarding_step: 4, onboarding_completed: false })
    .eq('id', user.userId);
  assert.equal(error, null, error?.message);
  return user;
}

async function onboardingPage(user) {
  const page = await signedInPage(stack, user);
  page.setDefaultTimeout(30_000);
  // Without motion the frame skips its animated backdrop and transitions, which only slow the
  // software-rendered browser down.
  await page.emulateMedia({ reducedMotion: 'reduce' });
  return page;
}

const frameColour = (page) => page.locator('[data-rk-onboarding="desktop"]').evaluate((frame) => getComputedStyle(frame).backgroundColor);

const waitForFrameColour = (page, colour) =>
  eventually(
    () => frameColour(page),
    (seen) => seen === colour,
    `the frame to turn ${colour}`,
  );

const completed = async (userId) =>
  (await stack.backend.serviceClient().from('profiles').select('onboarding_completed').eq('id', userId).single()).data.onboarding_completed;

// Reaching the launchpad finishes onboarding with a write the page does not wait for, so the
// row is polled rather than read once.
const waitUntilCompleted = (userId) =>
  eventually(
    () => completed(userId),
    (done) => done === true,
    'reaching the launchpad to finish onboarding',
  );

const DARK_WARM = 'rgb(23, 21, 18)';
const LIGHT_COLD = 'rgb(231, 233, 236)';

test(
  'the look recolours the frame until a reload, and the answered questions lead to the launchpad and into the application',
  { timeout: 120_000 },
  async () => {
    const user = await userAtLookStep('looker');
    const page = await onboardingPage(user);
    try {
      await page.goto(`${stack.site.url}/signup`);
      await page.getByRole('heading', { name: 'Choose a look' }).waitFor();
      assert.equal(await frameColour(page), DARK_WARM);
      await page.getByRole('button', { name: /^Light/ }).click();
      await page.getByRole('button', { name: /^Cold/ }).click();
      await waitForFrameColour(page, LIGHT_COLD);
      assert.equal(await page.getByRole('button', { name: /^Cold/ }).getAttribute('aria-pressed'), 'true');

      await page.reload();
      await page.getByRole('heading', { name: 'Choose a look' }).waitFor();
      await waitForFrameColour(page, DARK_WARM);

      const next = page.getByRole('button', { name: 'Continue' });
      await next.click();
      await page.getByRole('heading', { name: 'What will you create?' }).waitFor();
      const gear = page.getByRole('button', { name: 'Gear lists' });
      assert.equal(await gear.getAttribute('aria-pressed'), 'false');
      await gear.click();
      assert.equal(await gear.getAttribute('aria-pressed'), 'true');
      await next.click();

      await page.getByRole('heading', { name: 'What brings you here?' }).waitFor();
      const personas = page.getByRole('radiogroup', { name: 'What brings you here?' });
      assert.equal(await personas.getByRole('radio', { checked: true }).textContent(), 'Work / StudioA team or production company');
      await personas.getByRole('radio', { name: /^Student/ }).click();
      assert.equal(await personas.getByRole('radio', { checked: true }).count(), 1);
      await next.click();

      await page.getByRole('heading', { name: 'Who do you usually collaborate with?' }).waitFor();
      await page.getByRole('radio', { name: /^Nobody/ }).click();
      await next.click();

      await page.getByText('Where would you like to start?').waitFor();
      assert.equal(await page.getByRole('button', { name: 'Back' }).count(), 0, 'the launchpad has no way back');
      await waitUntilCompleted(user.userId);

      await page.getByRole('button', { name: /^Create your first project/ }).click();
      await page.waitForURL(`${stack.site.url}/`);
      await page.getByRole('dialog', { name: 'Initialize Project' }).waitFor();

      // A finished user who opens the sign-up page again goes straight into the application.
      await page.goto(`${stack.site.url}/signup`);
      await page.waitForURL(`${stack.site.url}/`);
    } finally {
      await page.close();
    }
  },
);

test('skipping every question still reaches the launchpad, and exploring lands on the projects', { timeout: 120_000 }, async () => {
  const user = await userAtLookStep('skipper');
  const page = await onboardingPage(user);
  try {
    await page.goto(`${stack.site.url}/signup`);
    await page.getByRole('heading', { name: 'Choose a look' }).waitFor();
    await page.getByRole('button', { name: 'Use defaults' }).click();
    for (const heading of ['What will you create?', 'What brings you here?', 'Who do you usually collaborate with?']) {
      await page.getByRole('heading', { name: heading }).waitFor();
      await page.getByRole('button', { name: 'Skip', exact: true }).click();
    }
    await page.getByText('Where would you like to start?').waitFor();
    await page.getByRole('button', { name: "I'll explore on my own" }).click();
    await page.waitForURL(`${stack.site.url}/`);
    await waitUntilCompleted(user.userId);
  } finally {
    await page.close();
  }
});
