// What a user can read on the page: whether an element's text is cut off, and whether boxes
// overlap or stay inside one another (rectangles as the browser lays them out, in CSS pixels).
import assert from 'node:assert/strict';

// Asserts that the element shows its whole text on its width.
export async function assertTextWhole(locator, what) {
  const { scroll, client, text } = await locator.evaluate((element) => ({
    scroll: element.scrollWidth,
    client: element.clientWidth,
    text: element.textContent,
  }));
  assert.ok(scroll <= client, `${what}: "${text}" needs ${scroll} px and has ${client} px`);
}

const box = (locator) => locator.evaluate((element) => element.getBoundingClientRect().toJSON());

// Asserts that the two elements' boxes share no area (a pixel of rounding allowed).
export async function assertApart(first, second, what) {
  const [a, b] = await Promise.all([box(first), box(second)]);
  const apart = a.right <= b.left + 1 || b.right <= a.left + 1 || a.bottom <= b.top + 1 || b.bottom <= a.top + 1;
  assert.ok(apart, `${what}: ${JSON.stringify(a)} overlaps ${JSON.stringify(b)}`);
}

// Asserts that the inner element's box lies inside the outer one's (a pixel of rounding allowed).
export async function assertInside(inner, outer, what) {
  const [a, b] = await Promise.all([box(inner), box(outer)]);
  const inside = a.left >= b.left - 1 && a.right <= b.right + 1 && a.top >= b.top - 1 && a.bottom <= b.bottom + 1;
  assert.ok(inside, `${what}: ${JSON.stringify(a)} is not inside ${JSON.stringify(b)}`);
}
