// People's pay rates as the finance view reads them, through the real client library: a save with
// a rate copies it whoever saves, only finance editors read or write the copies, an edit updates
// the copy, and a removed or moved person's rates follow them.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { startBackend } from "../support/backend.mjs";
import { ok, projectMaker } from "../support/fixtures.mjs";

let backend;
let admin;
let newProject;
// ann owns the projects, eve edits them, vic views them, pia edits people but not finance, ben is a stranger
const users = {};

before(async () => {
  backend = await startBackend();
  admin = backend.serviceClient();
  newProject = projectMaker(admin, users, [["pia", "editor", { finance: "none" }]]);
  for (const name of ["ann", "eve", "vic", "pia", "ben"]) users[name] = await backend.signedInUser(name);
});

after(async () => {
  await backend?.stop();
});

const ratesOf = async (client, memberId) =>
  ok(await client.from("finance_person_rates").select("rate_amount, rate_type, currency").eq("crew_member_id", memberId));

test("a crew member added with a rate gets its copy; only finance editors read or write it", async () => {
  const projectId = await newProject("Crew rates");
  const kim = ok(
    await users.eve.sb
      .from("project_crew")
      .insert({ project_id: projectId, name: "Kim", role: "Gaffer", pay_rate: 500, pay_rate_unit: "day", pay_rate_currency: "EUR" })
      .select("id")
      .single(),
  );
  const copy = [{ rate_amount: 500, rate_type: "day", currency: "EUR" }];
  assert.deepEqual(await ratesOf(users.ann.sb, kim.id), copy);
  assert.deepEqual(await ratesOf(users.eve.sb, kim.id), copy);
  for (const who of ["vic", "pia", "ben"]) {
    assert.deepEqual(await ratesOf(users[who].sb, kim.id), [], `${who} reads no rate`);
    const written = await users[who].sb
      .from("finance_person_rates")
      .insert({ project_id: projectId, crew_member_id: kim.id, rate_amount: 1, rate_type: "day" });
    assert.equal(written.error?.code, "42501", `${who} writes no rate`);
    ok(await users[who].sb.from("finance_person_rates").update({ rate_amount: 1 }).eq("crew_member_id", kim.id));
  }
  assert.deepEqual(await ratesOf(users.ann.sb, kim.id), copy, "refused updates changed nothing");

  ok(await users.ann.sb.from("finance_person_rates").update({ rate_amount: 450 }).eq("crew_member_id", kim.id));
  assert.deepEqual(await ratesOf(users.eve.sb, kim.id), [{ ...copy[0], rate_amount: 450 }]);

  const unpaid = ok(
    await users.eve.sb.from("project_crew").insert({ project_id: projectId, name: "Lou", role: "Grip" }).select("id").single(),
  );
  assert.deepEqual(await ratesOf(admin, unpaid.id), [], "no rate, no copy");
});

test("a cast member gets a copy from the first update with a rate, and every later rate edit updates that one copy", async () => {
  const projectId = await newProject("Cast rates");
  const mara = ok(
    await users.eve.sb
      .from("project_cast")
      .insert({ project_id: projectId, character_name: "Mara", pay_rate: 300, pay_rate_unit: "day", pay_rate_currency: "GBP" })
      .select("id")
      .single(),
  );
  assert.deepEqual(await ratesOf(admin, mara.id), [], "adding a cast member copies no rate");

  const update = (fields) => users.eve.sb.from("project_cast").update(fields).eq("id", mara.id);
  ok(await update({ pay_rate: 500, pay_rate_unit: "day", pay_rate_currency: "EUR" }));
  assert.deepEqual(await ratesOf(admin, mara.id), [{ rate_amount: 500, rate_type: "day", currency: "EUR" }]);
  ok(await update({ pay_rate: 60, pay_rate_unit: "hour" }));
  assert.deepEqual(await ratesOf(admin, mara.id), [{ rate_amount: 60, rate_type: "hour", currency: "EUR" }]);
  ok(await update({ notes: "Arrives by train", pay_rate_unit: "flat" }));
  assert.deepEqual(
    await ratesOf(admin, mara.id),
    [{ rate_amount: 60, rate_type: "hour", currency: "EUR" }],
    "an update without a rate touches no copy",
  );
  ok(await update({ pay_rate: null }));
  assert.deepEqual(
    await ratesOf(admin, mara.id),
    [{ rate_amount: 60, rate_type: "hour", currency: "EUR" }],
    "clearing the rate copies nothing",
  );
});

test("the copy keeps hourly rates, takes flat and missing units as day rates and a missing currency as USD", async () => {
  const projectId = await newProject("Rate kinds");
  const cases = [
    { unit: "hour", currency: "CHF", want: { rate_type: "hour", currency: "CHF" } },
    { unit: "flat", currency: "EUR", want: { rate_type: "day", currency: "EUR" } },
    { unit: null, currency: null, want: { rate_type: "day", currency: "USD" } },
    { unit: "day", currency: "  ", want: { rate_type: "day", currency: "USD" } },
  ];
  for (const [i, { unit, currency, want }] of cases.entries()) {
    const crew = ok(
      await users.ann.sb
        .from("project_crew")
        .insert({ project_id: projectId, name: `Crew ${i}`, role: "Grip" })
        .select("id")
        .single(),
    );
    ok(
      await users.ann.sb
        .from("project_crew")
        .update({ pay_rate: 100 + i, pay_rate_unit: unit, pay_rate_currency: currency })
        .eq("id", crew.id),
    );
    assert.deepEqual(await ratesOf(admin, crew.id), [{ rate_amount: 100 + i, ...want }], `unit ${unit}, currency ${currency}`);
  }
});

test("a people editor without finance rights still saves a copy they cannot read", async () => {
  const projectId = await newProject("People only");
  const crew = ok(
    await users.pia.sb
      .from("project_crew")
      .insert({ project_id: projectId, name: "Rae", role: "DIT", pay_rate: 40, pay_rate_unit: "hour" })
      .select("id")
      .single(),
  );
  ok(await users.pia.sb.from("project_crew").update({ pay_rate: 45 }).eq("id", crew.id));
  assert.deepEqual(await ratesOf(users.ann.sb, crew.id), [{ rate_amount: 45, rate_type: "hour", currency: "USD" }]);
  assert.deepEqual(await ratesOf(users.pia.sb, crew.id), []);
});

test("removing a member removes their rates; moving one keeps exactly the rates they had", async () => {
  const projectId = await newProject("Removals");
  const [kim, lou] = ok(
    await users.eve.sb
      .from("project_crew")
      .insert([
        { project_id: projectId, name: "Kim", role: "Gaffer", pay_rate: 500 },
        { project_id: projectId, name: "Lou", role: "Grip", pay_rate: 300 },
      ])
      .select("id"),
  );
  ok(await users.eve.sb.from("project_crew").delete().eq("id", kim.id));
  assert.deepEqual(await ratesOf(admin, kim.id), []);
  assert.equal((await ratesOf(admin, lou.id)).length, 1, "the other member keeps their rate");

  const mara = ok(
    await users.eve.sb
      .from("project_cast")
      .insert({ project_id: projectId, character_name: "Mara", actor_name: "Ines Holt" })
      .select("id")
      .single(),
  );
  ok(await users.eve.sb.from("project_cast").update({ pay_rate: 800, pay_rate_currency: "EUR" }).eq("id", mara.id));
  ok(
    await users.ann.sb
      .from("finance_person_rates")
      .insert({ project_id: projectId, crew_member_id: mara.id, rate_amount: 90, rate_type: "hour", currency: "EUR" }),
  );
  const moved = ok(await users.eve.sb.rpc("switch_person_kind", { p_from: "cast", p_id: mara.id, p_role: "Stunts" }));
  const newId = moved.new_id;
  assert.deepEqual(await ratesOf(admin, mara.id), []);
  const movedRates = (await ratesOf(admin, newId)).sort((a, b) => a.rate_amount - b.rate_amount);
  assert.deepEqual(movedRates, [
    { rate_amount: 90, rate_type: "hour", currency: "EUR" },
    { rate_amount: 800, rate_type: "day", currency: "EUR" },
  ]);
});
