// The masthead's day line in Chromium against the real backend: in the editor "Day [3] of [5]"
// stays on one line with each number between its words and no spin buttons, laid out as the
// printed sheet sets it (upper case, right-aligned in the right column), also in a narrower window.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { insertedId } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let coordinator;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  coordinator = await signedInUser(stack.backend, 'coordinator');
});

after(async () => {
  await stack?.stop();
});

const notes = (meta) => `<RK_CALLSHEET_V5>${JSON.stringify(meta)}</RK_CALLSHEET_V5>`;

// The boxes of the day line's words and inputs, and of the column that holds it.
const dayLineBoxes = (page) =>
  page.locator('.callsheet-document .cs-day-line').evaluate((line) => {
    const box = (rect) => ({ left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom, width: rect.width });
    const words = [];
    for (const node of line.childNodes) {
      if (node.nodeType !== Node.TEXT_NODE || node.textContent.trim() === '') continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      words.push({ text: node.textContent.trim(), ...box(range.getBoundingClientRect()) });
    }
    const inputs = [...line.querySelectorAll('input')].map((input) => ({
      label: input.getAttribute('aria-label'),
      value: input.value,
      type: input.type,
      ...box(input.getBoundingClientRect()),
    }));
    const column = line.closest('.cs-masthead-right');
    const padding = parseFloat(getComputedStyle(column).paddingRight);
    return {
      line: box(line.getBoundingClientRect()),
      lineHeight: parseFloat(getComputedStyle(line).lineHeight) || parseFloat(getComputedStyle(line).fontSize) * 1.5,
      columnRight: column.getBoundingClientRect().right - padding,
      transform: getComputedStyle(line).textTransform,
      words,
      inputs,
    };
  });

const sameRow = (a, b) => Math.abs((a.top + a.bottom) / 2 - (b.top + b.bottom) / 2) < 4;

test('the day line reads "Day 3 of 5" on one line, in the editor with its two number fields', async () => {
  const projectId = await projectWithMembers(stack.backend, coordinator, 'Salt Flats');
  const sheetId = await insertedId(admin, 'callsheets', {
    project_id: projectId,
    title: 'Salt Flats Day 3',
    departments: [],
    notes: notes({ dayNumber: 3, totalDays: 5 }),
  });
  const page = await signedInPage(stack, coordinator);
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets/${sheetId}`);
  const picker = page.getByRole('dialog', { name: 'Start your callsheet' });
  await picker.getByRole('button', { name: 'Use Standard' }).click();
  await picker.waitFor({ state: 'detached' });
  await page.getByLabel('Total days').waitFor();

  const editor = await dayLineBoxes(page);
  assert.equal(editor.transform, 'uppercase');
  assert.deepEqual(
    editor.words.map((word) => word.text),
    ['Day', 'of'],
  );
  assert.deepEqual(
    editor.inputs.map(({ label, value }) => [label, value]),
    [
      ['Day number', '3'],
      ['Total days', '5'],
    ],
  );
  const [dayWord, ofWord] = editor.words;
  const [dayInput, totalInput] = editor.inputs;
  // One line, in reading order, each number right after its word.
  assert.ok(editor.line.bottom - editor.line.top < editor.lineHeight * 1.6, `one line: ${JSON.stringify(editor.line)}`);
  for (const part of [ofWord, dayInput, totalInput]) assert.ok(sameRow(dayWord, part), `same row: ${JSON.stringify(editor)}`);
  assert.ok(dayWord.right <= dayInput.left && dayInput.left - dayWord.right < 12, `number beside "Day": ${JSON.stringify(editor)}`);
  assert.ok(dayInput.right <= ofWord.left && ofWord.left - dayInput.right < 12, `"of" after the number: ${JSON.stringify(editor)}`);
  assert.ok(ofWord.right <= totalInput.left && totalInput.left - ofWord.right < 12, `total beside "of": ${JSON.stringify(editor)}`);
  // Narrow fields without spin buttons, the line set against the column's right edge.
  for (const input of editor.inputs) {
    assert.notEqual(input.type, 'number', 'a number field shows spin buttons');
    assert.ok(input.width <= 40, `a narrow field: ${JSON.stringify(input)}`);
  }
  assert.ok(Math.abs(totalInput.right - editor.columnRight) < 2, `right-aligned: ${JSON.stringify(editor)}`);

  // A narrower window keeps the line whole.
  await page.setViewportSize({ width: 900, height: 900 });
  const narrow = await dayLineBoxes(page);
  assert.ok(narrow.line.bottom - narrow.line.top < narrow.lineHeight * 1.6, `one line when narrower: ${JSON.stringify(narrow.line)}`);
});
