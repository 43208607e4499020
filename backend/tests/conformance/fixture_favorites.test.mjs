// Starred fixtures: each user keeps their own, a pair is stored once, and only catalogue ids fit.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { startBackend } from "../support/backend.mjs";

let backend;
let ann;
let bob;

before(async () => {
  backend = await startBackend();
  ann = await backend.signedInUser("ann");
  bob = await backend.signedInUser("bob");
});

after(async () => {
  await backend?.stop();
});

test("a user stars fixtures once each and unstars them", async () => {
  const added = await ann.sb.from("user_fixture_favorites").insert([
    { user_id: ann.id, fixture_id: "fixture-misc-hazer" },
    { user_id: ann.id, fixture_id: "fixture-labels-actor-mark" },
  ]);
  assert.equal(added.error, null);
  const again = await ann.sb.from("user_fixture_favorites").insert({ user_id: ann.id, fixture_id: "fixture-misc-hazer" });
  assert.equal(again.error?.code, "23505");
  const removed = await ann.sb.from("user_fixture_favorites").delete().eq("user_id", ann.id).eq("fixture_id", "fixture-labels-actor-mark");
  assert.equal(removed.error, null);
  const rows = await ann.sb.from("user_fixture_favorites").select("fixture_id").eq("user_id", ann.id);
  assert.deepEqual(rows.data, [{ fixture_id: "fixture-misc-hazer" }]);
});

test("nobody reads or writes another user's stars, and a malformed id is refused", async () => {
  assert.equal(
    (await bob.sb.from("user_fixture_favorites").insert({ user_id: bob.id, fixture_id: "fixture-misc-tow-generator" })).error,
    null,
  );
  assert.deepEqual((await ann.sb.from("user_fixture_favorites").select("fixture_id").eq("user_id", bob.id)).data, []);
  const forged = await ann.sb.from("user_fixture_favorites").insert({ user_id: bob.id, fixture_id: "fixture-misc-hazer" });
  assert.equal(forged.error?.code, "42501");
  await ann.sb.from("user_fixture_favorites").delete().eq("user_id", bob.id);
  assert.equal((await bob.sb.from("user_fixture_favorites").select("fixture_id")).data.length, 1);
  const malformed = await ann.sb.from("user_fixture_favorites").insert({ user_id: ann.id, fixture_id: "https://example.com/x" });
  assert.equal(malformed.error?.code, "23514");
  const anon = await backend.client().from("user_fixture_favorites").select("fixture_id");
  assert.ok(anon.error !== null || anon.data.length === 0);
});
