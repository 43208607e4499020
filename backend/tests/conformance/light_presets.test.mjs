// A user's light presets through the real client library: each user reads and writes only their
// own, a name is used once per user whatever its case and spacing, and out-of-range values are refused.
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
  name: "Warm key",
  fixture: "led",
  attachment: "spotlight",
  gobo: "foliage",
  support: "cstand",
  beam_mode: "cct",
  beam_hex: "#FFC894",
  beam_cct: 3200,
  beam_duv: 0.004,
  beam_hue: 0,
  beam_sat: 0,
  beam_intensity: 0.8,
  beam_angle_deg: 36,
  ...fields,
});

test("a user creates, lists by name, renames, edits and deletes their presets", async () => {
  const created = ok(await ann.sb.from("light_presets").insert(preset({})).select("*").single());
  assert.equal(created.user_id, ann.id, "the owner is the signed-in user");
  assert.deepEqual(
    [created.fixture, created.attachment, created.gobo, created.support, created.beam_hex, created.beam_cct, created.beam_duv],
    ["led", "spotlight", "foliage", "cstand", "#FFC894", 3200, 0.004],
  );
  ok(await ann.sb.from("light_presets").insert({ name: "Bare", fixture: null }));
  const listed = ok(await ann.sb.from("light_presets").select("name, fixture, beam_angle_deg").eq("user_id", ann.id).order("name"));
  assert.deepEqual(listed, [
    { name: "Bare", fixture: null, beam_angle_deg: 115 },
    { name: "Warm key", fixture: "led", beam_angle_deg: 36 },
  ]);

  const renamed = ok(
    await ann.sb
      .from("light_presets")
      .update({ name: "Hot key", beam_mode: "rgb", beam_hex: "#ff0000", beam_intensity: 0.5 })
      .eq("id", created.id)
      .eq("user_id", ann.id)
      .select("*")
      .single(),
  );
  assert.deepEqual([renamed.name, renamed.beam_mode, renamed.beam_hex, renamed.beam_intensity], ["Hot key", "rgb", "#ff0000", 0.5]);
  assert.ok(Date.parse(renamed.updated_at) >= Date.parse(created.updated_at));

  ok(await ann.sb.from("light_presets").delete().eq("id", created.id).eq("user_id", ann.id));
  assert.deepEqual(
    ok(await ann.sb.from("light_presets").select("name")).map((row) => row.name),
    ["Bare"],
  );
});

test("a name is taken once per user, whatever its case and spacing", async () => {
  const key = ok(await ann.sb.from("light_presets").insert(preset({ name: "Key" })).select("id").single());
  for (const name of ["key", "KEY", "  key  "]) {
    const again = await ann.sb.from("light_presets").insert(preset({ name }));
    assert.equal(again.error?.code, "23505", `a second "${name}"`);
  }
  ok(await ann.sb.from("light_presets").insert(preset({ name: "Back light" })));
  const clash = await ann.sb.from("light_presets").update({ name: "back   LIGHT" }).eq("id", key.id);
  assert.equal(clash.error?.code, "23505", "renaming onto another preset");
  ok(await ann.sb.from("light_presets").update({ name: "KEY" }).eq("id", key.id), "a preset may change the case of its own name");
  ok(await bob.sb.from("light_presets").insert(preset({ name: "key" })), "another user may use the same name");
});

test("nobody reads, changes or deletes another user's presets, nor makes one in their name", async () => {
  const bobs = ok(await bob.sb.from("light_presets").insert(preset({ name: "Bob's fill" })).select("id").single());
  assert.deepEqual(ok(await ann.sb.from("light_presets").select("id").eq("id", bobs.id)), []);
  assert.deepEqual(ok(await ann.sb.from("light_presets").select("id").eq("user_id", bob.id)), []);
  assert.deepEqual(ok(await ann.sb.from("light_presets").update({ name: "Mine now" }).eq("id", bobs.id).select("id")), []);
  ok(await ann.sb.from("light_presets").delete().eq("id", bobs.id));
  assert.equal(ok(await bob.sb.from("light_presets").select("name").eq("id", bobs.id).single()).name, "Bob's fill");

  const forged = await ann.sb.from("light_presets").insert(preset({ user_id: bob.id, name: "Forged" }));
  assert.equal(forged.error?.code, "42501");
  const moved = await bob.sb.from("light_presets").update({ user_id: ann.id }).eq("id", bobs.id);
  assert.equal(moved.error?.code, "42501", "a preset never changes hands");
  const anon = await backend.client().from("light_presets").select("id");
  assert.equal(anon.error?.code, "42501", "guests never read the table");
});

test("malformed presets are refused and nothing is stored", async () => {
  const cases = [
    [{ name: "" }, "an empty name"],
    [{ name: " \t " }, "a blank name"],
    [{ name: "x".repeat(121) }, "a name over 120 characters"],
    [{ fixture: "<img src=x>" }, "a fixture that is not a key"],
    [{ attachment: "" }, "an empty attachment"],
    [{ beam_hex: "red" }, "a colour that is not #RRGGBB"],
    [{ beam_hex: "#FFEFE4; x" }, "a colour with a tail"],
    [{ beam_cct: 999 }, "a temperature below 1000 K"],
    [{ beam_cct: 12001 }, "a temperature above 12000 K"],
    [{ beam_duv: 0.03 }, "a tint beyond 0.02"],
    [{ beam_hue: 361 }, "a hue beyond 360"],
    [{ beam_sat: -0.1 }, "a negative saturation"],
    [{ beam_intensity: 1.5 }, "an intensity above 1"],
    [{ beam_angle_deg: 0 }, "a closed beam"],
    [{ beam_angle_deg: 200 }, "a beam wider than a half turn"],
  ];
  for (const [fields, what] of cases) {
    const result = await ann.sb.from("light_presets").insert(preset({ name: `Bad ${what}`.slice(0, 120), ...fields }));
    assert.equal(result.error?.code, "23514", what);
  }
  const stored = ok(await ann.sb.from("light_presets").select("name").like("name", "Bad %"));
  assert.deepEqual(stored, []);

  const good = ok(await ann.sb.from("light_presets").insert(preset({ name: "Edge" })).select("id").single());
  const badEdit = await ann.sb.from("light_presets").update({ beam_intensity: -1 }).eq("id", good.id);
  assert.equal(badEdit.error?.code, "23514", "an edit is checked as well");
  assert.equal(ok(await ann.sb.from("light_presets").select("beam_intensity").eq("id", good.id).single()).beam_intensity, 0.8);
});
