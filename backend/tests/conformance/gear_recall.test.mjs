// The owner and address recall of the gear form and the merge of custom values, through the real
// client library: saved values are their user's own and unique ignoring case, a project's named
// owners follow the gear page's permissions, hidden suggestions are one row per value.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { startBackend } from "../support/backend.mjs";
import { ok, projectMaker } from "../support/fixtures.mjs";

let backend;
let admin;
let newProject;
const users = {}; // ann owns the project, eve edits it, vic views it, ben is a stranger

before(async () => {
  backend = await startBackend();
  admin = backend.serviceClient();
  newProject = projectMaker(admin, users);
  for (const name of ["ann", "eve", "vic", "ben"]) users[name] = await backend.signedInUser(name);
});

after(async () => {
  await backend?.stop();
});

test("saved owners and addresses are unique per user ignoring case and seen only by their user", async () => {
  for (const [table, column, value, other] of [
    ["user_gear_owners", "name", "North Rentals", "north RENTALS"],
    ["user_gear_addresses", "address", "12 Dock St", "12 DOCK st"],
  ]) {
    ok(await users.ann.sb.from(table).insert({ user_id: users.ann.id, [column]: value }));
    assert.equal((await users.ann.sb.from(table).insert({ user_id: users.ann.id, [column]: other })).error?.code, "23505", table);
    ok(await users.ben.sb.from(table).insert({ user_id: users.ben.id, [column]: other }));
    assert.equal((await users.ben.sb.from(table).insert({ user_id: users.ann.id, [column]: "Planted" })).error?.code, "42501", table);
    assert.deepEqual(ok(await users.ann.sb.from(table).select(column)), [{ [column]: value }], table);
    assert.deepEqual(ok(await users.ben.sb.from(table).select(column)), [{ [column]: other }], table);
    assert.deepEqual(
      ok(await users.ben.sb.from(table).update({ last_used_at: new Date().toISOString() }).eq("user_id", users.ann.id).select("id")),
      [],
      table,
    );
    assert.deepEqual(ok(await users.ben.sb.from(table).delete().eq("user_id", users.ann.id).select("id")), [], table);
  }
});

test("a project's named owners follow the gear page: editors write, viewers read, strangers see none; one per name ignoring case", async () => {
  const projectId = await newProject("Gear owners");
  ok(await users.eve.sb.from("project_gear_owners").insert({ project_id: projectId, name: "North Rentals", address: null }));
  assert.equal(
    (await users.ann.sb.from("project_gear_owners").insert({ project_id: projectId, name: "NORTH rentals" })).error?.code,
    "23505",
  );
  assert.equal((await users.vic.sb.from("project_gear_owners").insert({ project_id: projectId, name: "Vic Gear" })).error?.code, "42501");
  assert.deepEqual(ok(await users.vic.sb.from("project_gear_owners").select("name, address").eq("project_id", projectId)), [
    { name: "North Rentals", address: null },
  ]);
  assert.deepEqual(ok(await users.ben.sb.from("project_gear_owners").select("id").eq("project_id", projectId)), []);
  assert.equal((await users.ben.sb.from("project_gear_owners").insert({ project_id: projectId, name: "Ben Gear" })).error?.code, "42501");
});

test("a hidden suggestion is one row per user, project, kind and value, only in projects the user sees", async () => {
  const projectId = await newProject("Gear dismissals");
  const row = (who, fields) => ({ user_id: users[who].id, project_id: projectId, kind: "owner", value_lower: "north rentals", ...fields });
  ok(await users.vic.sb.from("user_gear_recall_dismissals").insert(row("vic")));
  const cases = [
    ["vic", {}, "23505"],
    ["vic", { value_lower: "North Rentals" }, "23514"],
    ["vic", { kind: "phone" }, "23514"],
    ["ben", {}, "42501"],
    ["eve", { user_id: users.vic.id, value_lower: "other" }, "42501"],
    ["eve", {}, null],
  ];
  for (const [who, fields, code] of cases) {
    const result = await users[who].sb.from("user_gear_recall_dismissals").insert(row(who, fields));
    assert.equal(result.error?.code ?? null, code, `${who} ${JSON.stringify(fields)}`);
  }
  assert.deepEqual(ok(await users.vic.sb.from("user_gear_recall_dismissals").select("user_id")), [{ user_id: users.vic.id }]);
  assert.deepEqual(ok(await users.ann.sb.from("user_gear_recall_dismissals").select("user_id")), []);
});

test("merging custom values keeps the other keys and refuses rows the caller may not edit", async () => {
  const projectId = await newProject("Gear custom values");
  const item = ok(
    await users.ann.sb
      .from("project_equipment")
      .insert({ project_id: projectId, name: "Dolly", custom_fields: { cf_case_1: "C-1" } })
      .select("id")
      .single(),
  );
  await Promise.all([
    users.ann.sb.rpc("merge_equipment_custom_fields", { p_id: item.id, p_values: { cf_serial_2: "S-9" } }).then(ok),
    users.eve.sb.rpc("merge_equipment_custom_fields", { p_id: item.id, p_values: { cf_case_1: "C-2" } }).then(ok),
  ]);
  assert.deepEqual(ok(await users.ann.sb.from("project_equipment").select("custom_fields").eq("id", item.id).single()).custom_fields, {
    cf_case_1: "C-2",
    cf_serial_2: "S-9",
  });
  const cases = [
    ["vic", { cf_case_1: "x" }, "42501"],
    ["ben", { cf_case_1: "x" }, "42501"],
    ["ann", { "Not-A-Key": "x" }, "23514"],
    ["ann", ["cf_case_1"], "22023"],
  ];
  for (const [who, values, code] of cases) {
    const result = await users[who].sb.rpc("merge_equipment_custom_fields", { p_id: item.id, p_values: values });
    assert.equal(result.error?.code ?? null, code, `${who} ${JSON.stringify(values)}`);
  }
});
