import { describe, expect, it } from "vitest";

import { defaultCallsheetMeta, parseNotes, serializeNotes } from "@/features/callsheets/model/callsheetMeta";
import { callsheetImpact, membershipInMeta, membershipInSnapshot, withMembership } from "../callsheetMembership";
import { fillFromContact, pickerContacts } from "../contactChoice";
import { contactAgrees } from "../contactMatch";
import { peopleFieldKey, shownFieldValue } from "../customFields";
import { deleteRefusal, planBulkDelete, skippedText } from "../deleteGuards";
import { dayTiles, peopleInsights } from "../insights";
import { emptyMemberForm, memberFormOf, memberPayload } from "../memberForm";
import { visibleColumnKeys, peopleColumns } from "../peopleColumns";
import { groupRows, rateText, rowName, shownRows, sortRows, type PersonRow } from "../peopleRows";
import { photoExtension, photoPath, photoRefusal } from "../personPhoto";
import { socialLinkUrl } from "../socialLinks";
import { readViewPrefs, withViewPrefs } from "../viewPrefs";

const cast = (id: string, fields: Partial<PersonRow> = {}): PersonRow => ({
  id,
  _kind: "cast",
  shoot_day_count: 0,
  shot_count: 0,
  ...fields,
});
const crew = (id: string, fields: Partial<PersonRow> = {}): PersonRow => ({ id, _kind: "crew", shoot_day_count: 0, ...fields });
const ids = (rows: readonly PersonRow[]) => rows.map((row) => row.id);

describe("sorting", () => {
  const rows = [
    crew("w1", { name: "Ava", shoot_day_count: 4, created_at: "2026-01-03T00:00:00Z" }),
    cast("c1", { actor_name: "Zoe", shoot_day_count: 2, created_at: "2026-01-05T00:00:00Z" }),
    cast("c2", { actor_name: "", shoot_day_count: 1, created_at: "2026-01-01T00:00:00Z" }),
    cast("c3", { actor_name: "Ben", shoot_day_count: 4, created_at: "2026-01-02T00:00:00Z" }),
    // Made last, but with the smallest id text: the order must come from the time, not the id.
    crew("a0", { name: "Cy", shoot_day_count: 2, created_at: "2026-01-09T00:00:00Z" }),
  ];
  it.each([
    ["name", ["c2", "c3", "c1", "w1", "a0"]],
    ["shoot_days", ["c3", "c1", "c2", "w1", "a0"]],
    ["recently_added", ["c1", "c3", "c2", "a0", "w1"]],
  ] as const)("by %s keeps cast before crew", (sortKey, expected) => {
    expect(ids(sortRows(rows, sortKey))).toEqual(expected);
  });

  it("hides archived rows and, for unassigned, keeps cast without shots and crew without days", () => {
    const listed = [
      cast("in-shot", { shot_count: 1 }),
      cast("no-shot"),
      crew("on-day", { shoot_day_count: 1 }),
      crew("no-day"),
      crew("gone", { is_archived: true }),
    ];
    expect(ids(shownRows(listed, { showArchived: false, showUnassigned: false }))).toEqual(["in-shot", "no-shot", "on-day", "no-day"]);
    expect(ids(shownRows(listed, { showArchived: true, showUnassigned: true }))).toEqual(["no-shot", "no-day", "gone"]);
  });
});

describe("grouping", () => {
  it("puts crew under their departments in department order, numbered as shown", () => {
    const groups = groupRows([crew("a", { role: "Gaffer" }), crew("b", { role: "1st AC" }), crew("c", { role: "Colorist" })], "crew");
    expect(groups.map((group) => [group.label, group.badge, ids(group.rows)])).toEqual([
      ["Camera", "Dept 1", ["b"]],
      ["Lighting", "Dept 2", ["a"]],
      ["Other", "Dept 3", ["c"]],
    ]);
  });

  it("puts cast under their tiers, those without one under Unassigned last", () => {
    const groups = groupRows([cast("x"), cast("l", { role_type: "lead" }), cast("b", { role_type: "background" })], "cast");
    expect(groups.map((group) => [group.label, group.badge])).toEqual([
      ["Lead", "Tier 1"],
      ["Background", "Tier 5"],
      ["Unassigned", null],
    ]);
  });

  it("shows everyone in one group without a header in All", () => {
    expect(groupRows([cast("a"), crew("b")], "all")).toEqual([{ key: "all", label: "", badge: null, rows: [cast("a"), crew("b")] }]);
  });
});

describe("cells", () => {
  it.each([
    [{ pay_rate: 500, pay_rate_unit: "hour" }, "500 /hour"],
    [{ pay_rate: 500 }, "500 /day"],
    [{ pay_rate: 0 }, null],
    [{ pay_rate: null }, null],
  ])("rate of %o", (fields, expected) => {
    expect(rateText(crew("r", fields))).toBe(expected);
  });

  it.each([
    ["instagram", "sam.films", "https://instagram.com/sam.films"],
    ["linkedin", "sam-lee", "https://www.linkedin.com/in/sam-lee"],
    ["imdb", "nm1234567", "https://www.imdb.com/name/nm1234567"],
    ["website", "sam.example", "https://sam.example"],
    ["website", "http://old.example/me", "http://old.example/me"],
    ["instagram", "  ", null],
  ] as const)("%s link of %s", (service, value, expected) => {
    expect(socialLinkUrl(service, value)).toBe(expected);
  });

  it("names a cast row by its actor and a crew row by its name", () => {
    expect([rowName(cast("a", { actor_name: "Ines", character_name: "Mara" })), rowName(crew("b", { name: "Kim" }))]).toEqual([
      "Ines",
      "Kim",
    ]);
  });
});

describe("custom fields", () => {
  it("keys a field by its label made safe and the creation time", () => {
    const key = peopleFieldKey("Wardrobe Notes!", 1_700_000_000_000);
    expect(key).toBe(`cf_wardrobe_notes_${(1_700_000_000_000).toString(36)}`);
  });

  const field = { options: [{ key: "done", label: "Done" }] };
  it.each([
    [{ value_option: "done", value_text: "x" }, "Done"],
    [{ value_option: "gone" }, "gone"],
    [{ value_option: null, value_text: "Long coat" }, "Long coat"],
    [{ value_option: null, value_text: null }, ""],
    [undefined, ""],
  ])("shows %o as %s", (value, expected) => {
    expect(shownFieldValue(field, value)).toBe(expected);
  });

  it("shows a new field's column among the saved ones and forgets columns that are gone", () => {
    const columns = peopleColumns("crew", [{ key: "cf_kit_1", label: "Kit" }]);
    expect(visibleColumnKeys(["notes", "cf_kit_1", "cf_gone_2"], columns)).toEqual(["name", "notes", "cf_kit_1"]);
    expect(visibleColumnKeys(null, columns)).toEqual(["type", "name", "character_role", "status", "shoot_days", "availability"]);
  });
});

describe("member form", () => {
  const stored = {
    id: "m1",
    name: "Ana Ruiz",
    role: "Sound Mixer",
    status: "confirmed",
    email: "ana@example.test",
    phone: "+61 400 000 111",
    pay_rate: 650,
    pay_rate_unit: "day",
    pay_rate_currency: "EUR",
    payment_terms: "Net 30",
    contact_id: "k1",
    social_links: { instagram: " ana.sound ", website: "" },
  };

  it("clears a field emptied while editing and keeps the rest", () => {
    const form = { ...memberFormOf("crew", stored, "AUD"), email: "  ", subtitle: "" };
    const payload = memberPayload(form, { editing: true });
    expect(payload).toMatchObject({
      name: "Ana Ruiz",
      role: "",
      status: "confirmed",
      email: null,
      phone: "+61 400 000 111",
      pay_rate: 650,
      pay_rate_unit: "day",
      pay_rate_currency: "EUR",
      payment_terms: "Net 30",
      notes: null,
      contact_id: "k1",
      social_links: { instagram: "ana.sound", linkedin: null, imdb: null, website: null },
    });
  });

  it("leaves blank fields out of a new member and sends no rate basis without an amount", () => {
    const payload = memberPayload({ ...emptyMemberForm("cast", "NZD"), title: " Mara " }, { editing: false });
    expect(payload).toEqual({
      character_name: "Mara",
      role_type: null,
      photo_url: null,
      social_links: { instagram: null, linkedin: null, imdb: null, website: null },
    });
  });

  it("leaves the role type alone while it is not known", () => {
    const payload = memberPayload({ ...emptyMemberForm("cast", "AUD"), title: "Mara" }, { editing: true, roleTypeUnknown: true });
    expect(payload).not.toHaveProperty("role_type");
  });
});

describe("call-sheet membership", () => {
  const meta = {
    ...defaultCallsheetMeta(),
    talentCalls: [{ castId: "mara", callTime: "07:30", pickupTime: "", hmuTime: "", status: "" }],
    crewOverrides: [{ crewId: "lee", callTime: "", included: false }],
  };

  it.each([
    ["cast", "mara", true],
    ["cast", "pip", false],
    ["crew", "lee", false],
    ["crew", "kim", true],
  ] as const)("reads %s %s from the record", (kind, id, expected) => {
    expect(membershipInMeta(meta, kind, id)).toBe(expected);
  });

  it.each([
    [{ meta: { talentCalls: [{ castId: "mara" }] } }, "cast", true],
    [{ cast: [{ cast_id: "mara" }] }, "cast", true],
    [{ crew: [{ crewId: "lee", included: false }] }, "crew", false],
    [{ crew: [{ name: "no id" }] }, "crew", null],
    [null, "cast", null],
  ] as const)("reads snapshot %o", (snapshot, kind, expected) => {
    expect(membershipInSnapshot(snapshot, kind, kind === "cast" ? "mara" : "lee")).toBe(expected);
  });

  it("finds the sheets a change would leave wrong, and asks for a heads-up only when none is known", () => {
    const notes = serializeNotes("", meta);
    const sheets = [
      { id: "s1", title: "Day One", shoot_day_id: "d1", notes },
      { id: "s2", title: "", shoot_day_id: "d1", notes: "plain text only" },
      { id: "s3", title: "Other day", shoot_day_id: "d2", notes },
    ];
    expect(callsheetImpact(sheets, new Map(), "cast", "mara", { d1: "remove" })).toEqual({
      impactedCallsheets: [{ callsheetId: "s1", title: "Day One", shootDayId: "d1", action: "remove", source: "draft" }],
      requiresHeadsUp: false,
    });
    expect(callsheetImpact(sheets, new Map(), "cast", "mara", { d1: "add" })).toEqual({ impactedCallsheets: [], requiresHeadsUp: true });
    const published = new Map([["s2", { meta: { crewOverrides: [{ crewId: "lee", included: false }] } }]]);
    expect(callsheetImpact(sheets.slice(1, 2), published, "crew", "lee", { d1: "add" }).impactedCallsheets[0]?.source).toBe("published");
  });

  it("takes a talent call off and puts a crew member back, leaving every other field as it was", () => {
    const removed = withMembership(meta, "cast", "mara", "remove");
    expect(removed.talentCalls).toEqual([]);
    const added = withMembership(meta, "crew", "lee", "add");
    expect(added.crewOverrides).toEqual([{ crewId: "lee", callTime: "", included: true }]);
    const reread = parseNotes(serializeNotes("Park behind the hall", removed));
    expect(reread.plainText).toBe("Park behind the hall");
    expect(reread.meta.talentCalls).toEqual([]);
    expect(reread.meta.crewOverrides).toEqual(meta.crewOverrides);
  });
});

describe("delete guards", () => {
  it.each([
    ["cast", 1, "Assigned to 1 shot. Archive instead."],
    ["cast", 3, "Assigned to 3 shots. Archive instead."],
    ["crew", 1, "Assigned to 1 shoot day. Archive instead."],
    ["crew", 0, null],
  ] as const)("%s in use %i times", (kind, uses, expected) => {
    expect(deleteRefusal(kind, uses)).toBe(expected);
  });

  it("keeps members in use out of a bulk delete, crew as well as cast", () => {
    const used = new Set(["cast:a", "crew:c"]);
    const plan = planBulkDelete([cast("a"), cast("b"), crew("c"), crew("d")], (kind, id) => (used.has(`${kind}:${id}`) ? 1 : 0));
    expect(plan).toEqual({ cast: ["b"], crew: ["d"], skippedCast: 1, skippedCrew: 1 });
    expect(skippedText(plan)).toBe("1 member(s) skipped (assigned to shots); 1 member(s) skipped (assigned to shoot days)");
  });
});

describe("contacts and view preferences", () => {
  it.each([
    [{ email: "Sam@Example.test", phone: null }, "sam@example.test", true],
    [{ email: null, phone: null }, "sam@example.test", true],
    [{ email: "other@example.test", phone: null }, "sam@example.test", false],
    [{ email: "other@example.test", phone: null }, null, true],
  ])("a contact %o found by name agrees with %s: %s", (contact, email, expected) => {
    expect(contactAgrees(contact, email)).toBe(expected);
  });

  it("reads a wrong stored value as its default and writes one project without touching the rest", () => {
    const settings = {
      shotlist: { density: "compact" },
      byProject: { p1: { people: { viewPrefs: { activeTab: "crew", sortKey: "age", showArchived: "yes" } } }, p2: { x: 1 } },
    };
    expect(readViewPrefs(settings, "p1")).toEqual({ activeTab: "crew", sortKey: "name", showUnassigned: false, showArchived: false });
    const written = withViewPrefs(settings, "p1", { activeTab: "all", sortKey: "shoot_days", showUnassigned: true, showArchived: false });
    expect(written.shotlist).toEqual({ density: "compact" });
    expect((written.byProject as Record<string, unknown>).p2).toEqual({ x: 1 });
    expect(readViewPrefs(written, "p1")).toEqual({ activeTab: "all", sortKey: "shoot_days", showUnassigned: true, showArchived: false });
  });
});

describe("contact picker", () => {
  const contacts = [
    { id: "a", full_name: "Ana Ruiz", email: "ana@example.test", phone: null },
    {
      id: "k",
      full_name: "Kim Park",
      email: "KIM@example.test",
      phone: "+61 4",
      is_favorite: true,
      default_role: "Gaffer",
      pay_rate_amount: 700,
      pay_rate_unit: "day",
      pay_rate_currency: "NZD",
    },
  ];
  it.each([
    ["", ["k", "a"]],
    ["kim@", ["k"]],
    ["RUIZ", ["a"]],
    ["nobody", []],
  ])("lists %s as %o", (search, expected) => {
    expect(pickerContacts(contacts, search).map((contact) => contact.id)).toEqual(expected);
  });

  it("fills a crew form with the name, role, contact data and pay, and a cast form's actor", () => {
    const kim = contacts[1]!;
    expect(fillFromContact("crew", kim)).toEqual({
      contactId: "k",
      title: "Kim Park",
      subtitle: "Gaffer",
      email: "KIM@example.test",
      phone: "+61 4",
      rateAmount: "700",
      currency: "NZD",
      rateUnit: "day",
    });
    expect(fillFromContact("cast", contacts[0]!)).toEqual({ contactId: "a", subtitle: "Ana Ruiz", email: "ana@example.test", phone: "" });
  });
});

describe("insights", () => {
  const days = [
    { id: "d1", dayNumber: 1, label: "" },
    { id: "d2", dayNumber: 2, label: "Harbour" },
    { id: "d3", dayNumber: 3 },
  ];
  const answers: Record<string, string> = {
    "a:d1": "available",
    "b:d1": "available",
    "a:d2": "unavailable",
    "b:d2": "unavailable",
    "a:d3": "tentative",
  };
  const statusOf = (row: PersonRow, day: string) => (answers[`${row.id}:${day}`] ?? null) as never;

  it("counts per kind over people not archived, crew first in the Crew tab", () => {
    const sections = peopleInsights(
      {
        cast: [cast("a", { actor_name: "Ines" }), cast("b", { actor_name: "" }), cast("z", { actor_name: "Old", is_archived: true })],
        crew: [
          crew("w", { name: "Kim", role: "Gaffer", status: " Confirmed " }),
          crew("v", { name: "Lee", role: "gaffer", status: "pending" }),
          crew("u", { name: "Bo", role: "" }),
        ],
      },
      days,
      statusOf,
      true,
    );
    expect(sections.map((section) => section.title)).toEqual(["Crew", "Cast", "Combined"]);
    const values = (title: string) =>
      Object.fromEntries(sections.find((section) => section.title === title)!.tiles.map((tile) => [tile.label, tile.value]));
    expect(values("Cast")).toEqual({ "Assigned Actors": 1, "Unassigned Roles": 1, "Total Cast": 2 });
    expect(values("Crew")).toEqual({ "Confirmed Crew": 1, "Pending Crew": 1, "Unassigned Roles": 1, "Total Crew": 3 });
    expect(values("Combined")).toEqual({ "Total People": 5, Departments: 1 });
  });

  it("colours a day green when all are available, red when none can, amber with any answer", () => {
    const tiles = dayTiles([cast("a"), cast("b")], days, statusOf);
    expect(tiles.map((tile) => [tile.label, tile.available, tile.tone])).toEqual([
      ["D1", 2, "green"],
      ["Harbour", 0, "red"],
      ["D3", 0, "amber"],
    ]);
    expect(dayTiles([cast("c")], days, statusOf).map((tile) => tile.tone)).toEqual(["grey", "grey", "grey"]);
  });
});

describe("person photos", () => {
  it.each([
    [{ name: "me.gif", type: "image/gif", size: 10 }, "Use a JPEG, PNG, or WebP image."],
    [{ name: "me.png", type: "text/plain", size: 10 }, "Invalid image type."],
    [{ name: "me.PNG", type: "image/png", size: 6 * 1024 * 1024 }, "Photo must be 5 MB or smaller."],
    [{ name: "me.jpg", type: "image/jpeg", size: 5_242_880 }, null],
  ])("checks %o", (file, expected) => {
    expect(photoRefusal(file)).toBe(expected);
  });

  it.each([
    ["me.jpg", "image/jpeg", ".jpeg"],
    ["me.png", "image/png", ".png"],
    ["me.jpg", "image/webp", ".webp"],
  ])("stores %s prepared as %s with %s", (name, type, extension) => {
    expect(photoExtension(name, type)).toBe(extension);
    expect(photoPath("p1", "cast", "m1", extension)).toBe(`project/p1/documents/people/cast/m1/photo${extension}`);
  });
});
