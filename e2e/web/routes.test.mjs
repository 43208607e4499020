// The route table in Chromium against a real backend: addresses land on their page or redirect,
// signed in and signed out.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { signedInUser, startStack, sessionKey } from './support/stack.mjs';

let stack;
let user;
before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'routes');
});
after(async () => {
  await stack?.stop();
});

// The backend client's session key: "sb-" + the project reference (the backend host's first label).
async function newPage({ signedIn }) {
  const page = await stack.browser.newPage();
  page.setDefaultTimeout(60_000);
  if (signedIn) {
    await page.goto(`${stack.site.url}/robots.txt`);
    await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(stack.backend), JSON.stringify(user.session)]);
  }
  return page;
}

function address(page) {
  const url = new URL(page.url());
  return `${url.pathname}${url.search}${url.hash}`;
}

// Pages are told apart by the test ids of their frames.
const PAGE_TEST_IDS = {
  ProjectOverview: 'project-overview',
  CallsheetDashboard: 'callsheet-dashboard-page',
  UtilitiesContacts: 'contacts-page',
};

async function landsOn(page, path, expected, name) {
  await page.goto(`${stack.site.url}${path}`);
  await page.getByTestId(PAGE_TEST_IDS[name]).waitFor();
  assert.equal(address(page), expected);
}

// The sign-in page is told apart by its heading.
async function landsOnSignIn(page, path, expected) {
  await page.goto(`${stack.site.url}${path}`);
  await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
  assert.equal(address(page), expected);
}

// The sign-up page is built too; it is told apart by its first step's heading.
async function landsOnSignUp(page, path, expected) {
  await page.goto(`${stack.site.url}${path}`);
  await page.getByRole('heading', { name: 'Create your account' }).waitFor();
  assert.equal(address(page), expected);
}

describe('signed out', () => {
  for (const [path, expected, name] of [
    ['/', '/signin', 'SignIn'],
    ['/project/11111111-1111-1111-1111-111111111111/gear', '/signin', 'SignIn'],
    ['/auth?x=1#y', '/signin?x=1#y', 'SignIn'],
    ['/onboarding?ref=a', '/signup?ref=a', 'Onboarding'],
    ['/share/doc/tok', '/share/doc/tok', 'ShareLanding'],
    ['/share/tok', '/share/tok', 'SharedShotList'],
  ]) {
    test(`${path} lands on ${expected}`, { timeout: 120_000 }, async () => {
      const page = await newPage({ signedIn: false });
      try {
        if (name === 'SignIn') {
          await landsOnSignIn(page, path, expected);
        } else if (name === 'Onboarding') {
          await landsOnSignUp(page, path, expected);
        } else if (name === 'ShareLanding') {
          // The share landing page is built: a token the backend does not know is unavailable.
          await page.goto(`${stack.site.url}${path}`);
          await page.getByRole('heading', { name: 'Link unavailable' }).waitFor();
          assert.equal(address(page), expected);
        } else {
          // The public shot list is built: a token the backend does not know is inactive.
          await page.goto(`${stack.site.url}${path}`);
          await page.getByRole('heading', { name: 'Link inactive' }).waitFor();
          assert.equal(address(page), expected);
        }
      } finally {
        await page.close();
      }
    });
  }

  test('an unknown address shows the not-found page', { timeout: 120_000 }, async () => {
    const page = await newPage({ signedIn: false });
    try {
      await page.goto(`${stack.site.url}/does-not-exist`);
      await page.getByRole('heading', { name: '404' }).waitFor();
      await page.getByText('Oops! Page not found').waitFor();
      assert.equal(await page.getByRole('link', { name: 'Return to Home' }).getAttribute('href'), '/');
    } finally {
      await page.close();
    }
  });

  test('a short link the backend does not know shows "Link not found"', { timeout: 120_000 }, async () => {
    const page = await newPage({ signedIn: false });
    try {
      await page.goto(`${stack.site.url}/l/no-such-link`);
      await page.getByRole('heading', { name: 'Link not found' }).waitFor();
      assert.equal(address(page), '/l/no-such-link');
    } finally {
      await page.close();
    }
  });
});

describe('signed in', () => {
  const project = '22222222-2222-2222-2222-222222222222';
  for (const [path, expected, name] of [
    ['/utilities', '/utilities/contacts', 'UtilitiesContacts'],
    [`/project/${project}/finance`, `/project/${project}`, 'ProjectOverview'],
    [`/project/${project}/callsheets/dashboard`, `/project/${project}/callsheets/dashboard`, 'CallsheetDashboard'],
  ]) {
    test(`${path} lands on ${expected}`, { timeout: 120_000 }, async () => {
      const page = await newPage({ signedIn: true });
      try {
        await landsOn(page, path, expected, name);
      } finally {
        await page.close();
      }
    });
  }

  // The projects page is built: it is told apart by its test id.
  for (const path of ['/', '/preset']) {
    test(`${path} lands on the projects page`, { timeout: 120_000 }, async () => {
      const page = await newPage({ signedIn: true });
      try {
        await page.goto(`${stack.site.url}${path}`);
        await page.getByTestId('projects-page').getByRole('heading', { name: 'Projects' }).waitFor();
        assert.equal(address(page), '/');
      } finally {
        await page.close();
      }
    });
  }

  test('an unknown address shows the not-found page, and the root carries the web platform class', { timeout: 120_000 }, async () => {
    const page = await newPage({ signedIn: true });
    try {
      await page.goto(`${stack.site.url}/project/${project}/no-such-page`);
      await page.getByText('Oops! Page not found').waitFor();
      const platforms = await page.evaluate(() => [...document.documentElement.classList].filter((name) => name.startsWith('platform-')));
      assert.deepEqual(platforms, ['platform-web']);
    } finally {
      await page.close();
    }
  });
});
