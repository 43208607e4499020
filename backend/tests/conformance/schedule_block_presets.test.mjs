// A user's timeline block presets through the real client library: each user reads and writes
// only their own, a name is used once per user whatever its case, and malformed values are refused.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { startBackend } from "../support/backend.mjs";
import { ok } from "../support/fixtures.mjs";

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

const preset = (fields) => ({
  kind: "custom",
  label: "Safety brief",
  duration_minutes: 15,
  color: "#94a3b8",
  icon_id: "sparkles",
  ...fields,
});

test("a user keeps presets in the order made, renames them once per name and deletes them", async () => {
  const first = ok(await ann.sb.from("schedule_block_presets").insert(preset({})).select("*").single());
  assert.equal(first.user_id, ann.id, "the owner is the signed-in user");
  ok(
    await ann.sb
      .from("schedule_block_presets")
      .insert(preset({ kind: "lunch", label: "Long lunch", duration_minutes: 60, color: "amber" })),
  );
  const listed = ok(await ann.sb.from("schedule_block_presets").select("label").order("created_at"));
  assert.deepEqual(
    listed.map((row) => row.label),
    ["Safety brief", "Long lunch"],
  );

  for (const label of ["Safety brief", " safety BRIEF "]) {
    const again = await ann.sb.from("schedule_block_presets").insert(preset({ label }));
    assert.equal(again.error?.code, "23505", `a second "${label}"`);
  }
  const clash = await ann.sb.from("schedule_block_presets").update({ label: "long lunch" }).eq("id", first.id);
  assert.equal(clash.error?.code, "23505", "renaming onto another preset");
  ok(await bob.sb.from("schedule_block_presets").insert(preset({})), "another user may use the same name");

  const updatedAt = new Date().toISOString();
  ok(
    await ann.sb
      .from("schedule_block_presets")
      .update({ label: "Safety walk", duration_minutes: 20, updated_at: updatedAt })
      .eq("id", first.id),
  );
  const renamed = ok(await ann.sb.from("schedule_block_presets").select("label, duration_minutes, updated_at").eq("id", first.id).single());
  assert.deepEqual([renamed.label, renamed.duration_minutes, Date.parse(renamed.updated_at)], ["Safety walk", 20, Date.parse(updatedAt)]);

  ok(await ann.sb.from("schedule_block_presets").delete().eq("id", first.id));
  assert.deepEqual(
    ok(await ann.sb.from("schedule_block_presets").select("label")).map((row) => row.label),
    ["Long lunch"],
  );
});

test("nobody reads, changes or deletes another user's presets, nor makes one in their name", async () => {
  const bobs = ok(
    await bob.sb
      .from("schedule_block_presets")
      .insert(preset({ label: "Unit move" }))
      .select("id")
      .single(),
  );
  assert.deepEqual(ok(await ann.sb.from("schedule_block_presets").select("id").eq("id", bobs.id)), []);
  assert.deepEqual(ok(await ann.sb.from("schedule_block_presets").update({ label: "Mine now" }).eq("id", bobs.id).select("id")), []);
  ok(await ann.sb.from("schedule_block_presets").delete().eq("id", bobs.id));
  assert.equal(ok(await bob.sb.from("schedule_block_presets").select("label").eq("id", bobs.id).single()).label, "Unit move");

  const forged = await ann.sb.from("schedule_block_presets").insert(preset({ user_id: bob.id, label: "Forged" }));
  assert.equal(forged.error?.code, "42501");
  const moved = await ann.sb.from("schedule_block_presets").update({ user_id: ann.id }).eq("id", bobs.id);
  assert.equal(moved.error?.code, "42501", "a preset never changes hands");
  const anon = await backend.client().from("schedule_block_presets").select("id");
  assert.equal(anon.error?.code, "42501", "guests never read the table");
});

test("malformed presets are refused", async () => {
  for (const [fields, what] of [
    [{ label: "   " }, "a blank name"],
    [{ kind: "nap" }, "an unknown kind"],
    [{ duration_minutes: -5 }, "a negative length"],
    [{ color: "url(javascript:alert(1))" }, "a colour that is neither a token nor hex"],
    [{ icon_id: "<svg onload=x>" }, "an icon that is not an icon name"],
  ]) {
    const result = await ann.sb.from("schedule_block_presets").insert(preset({ label: `Bad ${what}`, ...fields }));
    assert.equal(result.error?.code, "23514", what);
  }
});
