import { describe, expect, it } from "vitest";

import type { Contact } from "../contact";
import { contactsFileText } from "../contact";
import { classifyImportedContacts, duplicatesDescription, importedSummary } from "../contactDuplicates";
import { contactsInFilter, filterInForce, fixedFilterCounts } from "../contactFilters";
import { contactFieldsFromForm, contactFormFrom } from "../contactForm";
import { findLinkableContact } from "../contactLinking";
import { contactsForSheet, crewFieldsFromContact } from "../contactToPerson";
import { contentTypeOfFile, pickExtractedContacts, pickExtractedPackage, rateText, type ExtractedContact } from "../smartImport";

function contact(id: string, fields: Partial<Contact> = {}): Contact {
  return {
    id,
    user_id: "u1",
    full_name: id,
    default_role: null,
    contact_type: null,
    email: null,
    phone: null,
    notes: null,
    pay_rate_amount: null,
    pay_rate_currency: null,
    pay_rate_unit: null,
    is_favorite: false,
    created_at: "2026-01-01T00:00:00Z",
    updated_at: "2026-01-01T00:00:00Z",
    ...fields,
  };
}

const extracted = (full_name: string, contact_type: ExtractedContact["contact_type"] = null): ExtractedContact => ({
  full_name,
  contact_type,
  default_role: null,
  email: null,
  phone: null,
  notes: null,
  pay_rate_amount: null,
  pay_rate_currency: null,
  pay_rate_unit: null,
});

describe("linking a new person to a saved contact", () => {
  const book = [
    { id: "sam-a", full_name: "Sam Lee", email: "sam@a.example", phone: "0400 000 001" },
    { id: "sam-plain", full_name: "sam lee", email: null, phone: "0400 000 002" },
    { id: "jo", full_name: "Jo Bloggs", email: "JO@B.EXAMPLE", phone: null },
  ];
  it.each([
    ["the same e-mail in another letter case links whatever the name", { fullName: "Joanna", email: "jo@b.example" }, "jo"],
    [
      "a name with another contact's e-mail does not link to that contact",
      { fullName: "Sam Lee", email: "sam@other.example" },
      "sam-plain",
    ],
    ["name and phone pick among namesakes whose e-mail agrees", { fullName: "SAM LEE", phone: "0400 000 001" }, "sam-a"],
    ["a name alone links to the first namesake", { fullName: "Sam Lee" }, "sam-a"],
    ["a name whose every namesake has another e-mail makes a new contact", { fullName: "Jo Bloggs", email: "jo@c.example" }, null],
    ["an unknown name makes a new contact", { fullName: "Ana Lopez", email: "ana@x.example" }, null],
  ])("%s", (_, person, expected) => {
    expect(findLinkableContact(person, book)).toBe(expected);
  });
});

describe("sorting imported contacts against the saved ones", () => {
  const saved = [contact("anna", { full_name: "anna berg", contact_type: "crew" }), contact("ben", { full_name: "Ben Ode" })];
  it.each([
    ["a trailing blank and another case still match", extracted("ANNA BERG ", "crew"), "exact"],
    ["two blanks between the words do not", extracted("Anna  Berg", "crew"), "new"],
    ["another type is a conflict", extracted("Anna Berg", "cast"), "type_conflict"],
    ["no type on either side is exact", extracted("ben ode"), "exact"],
  ])("%s", (_, row, expected) => {
    const { newContacts, duplicates } = classifyImportedContacts([row], saved);
    expect(newContacts.length === 1 ? "new" : duplicates[0]?.type).toBe(expected);
  });

  it("reports an import of three with one exact duplicate as two imported and one skipped", () => {
    const { newContacts, duplicates } = classifyImportedContacts(
      [extracted("Cleo"), extracted("Dev"), extracted("Anna Berg", "crew")],
      saved,
    );
    expect(importedSummary(newContacts.length, duplicates.filter((row) => row.type === "exact").length)).toBe(
      "2 imported, 1 exact duplicate skipped",
    );
    expect(importedSummary(3, 0)).toBe("3 imported");
    expect(duplicatesDescription(2, 1)).toBe("2 contacts already exist with a different type. 1 exact duplicate will be skipped.");
  });
});

describe("the contact form's result", () => {
  it("clears emptied fields and keeps currency and unit only with an amount", () => {
    const stored = contact("c", {
      full_name: "Jo",
      email: "jo@x.example",
      pay_rate_amount: 500,
      pay_rate_currency: "EUR",
      pay_rate_unit: "hour",
    });
    const emptied = { ...contactFormFrom(stored), email: "  ", pay_rate_amount: "", full_name: " Jo B " };
    expect(contactFieldsFromForm(emptied)).toMatchObject({
      full_name: "Jo B",
      email: null,
      pay_rate_amount: null,
      pay_rate_currency: null,
      pay_rate_unit: null,
    });
    expect(contactFieldsFromForm({ ...emptied, pay_rate_amount: "0" })).toMatchObject({
      pay_rate_amount: 0,
      pay_rate_currency: "EUR",
      pay_rate_unit: "hour",
    });
    expect(contactFieldsFromForm({ ...emptied, contact_type: "none", default_role: " Gaffer " })).toMatchObject({
      contact_type: null,
      default_role: "Gaffer",
    });
  });
});

describe("filters and the file", () => {
  const book = [
    contact("a", { full_name: "Zed", contact_type: "both", is_favorite: true }),
    contact("b", { full_name: "Amy", contact_type: "crew" }),
    contact("c", { full_name: "Kit", contact_type: "cast" }),
  ];
  it("counts a contact of both kinds under cast and under crew", () => {
    expect(fixedFilterCounts(book)).toEqual({ all: 3, favorites: 1, cast: 2, crew: 2 });
    const groups = [{ id: "g", user_id: "u1", name: "Lighting", created_at: "", memberIds: ["b"] }];
    expect(contactsInFilter(book, { kind: "group", groupId: "g" }, groups).map((row) => row.id)).toEqual(["b"]);
    expect(filterInForce({ kind: "group", groupId: "gone" }, groups)).toEqual({ kind: "all" });
  });

  it("writes every column but the keys and stamps, in name order", () => {
    const rows = JSON.parse(contactsFileText(book)) as Record<string, unknown>[];
    expect(rows.map((row) => row.full_name)).toEqual(["Amy", "Kit", "Zed"]);
    expect(Object.keys(rows[0] ?? {}).sort()).toEqual(
      [
        "contact_type",
        "default_role",
        "email",
        "full_name",
        "is_favorite",
        "notes",
        "pay_rate_amount",
        "pay_rate_currency",
        "pay_rate_unit",
        "phone",
      ].sort(),
    );
    expect(contactsFileText(book)).toContain('\n  {\n    "full_name"');
  });

  it("lists a tab's kind, both and untyped contacts, favourites first", () => {
    expect(contactsForSheet(book, "crew", "").map((row) => row.id)).toEqual(["a", "b"]);
    expect(contactsForSheet([...book, contact("d", { full_name: "Noa" })], "cast", "").map((row) => row.id)).toEqual(["a", "c", "d"]);
    expect(contactsForSheet(book, undefined, "am").map((row) => row.id)).toEqual(["b"]);
    expect(crewFieldsFromContact(contact("c", { full_name: "Kit", contact_type: "cast" }))).toMatchObject({
      name: "Kit",
      role: "crew",
      contact_id: "c",
    });
  });
});

describe("the smart import's answer", () => {
  it("keeps only known fields of known kinds, as text", () => {
    const rows = pickExtractedContacts([
      {
        full_name: " <b>Ana</b> ",
        contact_type: "boss",
        email: 7,
        pay_rate_amount: 80,
        pay_rate_currency: "eur",
        pay_rate_unit: "hour",
        extra: "x",
      },
      { full_name: "" },
      "not a row",
      { full_name: "Ben", pay_rate_currency: "EUR", pay_rate_unit: "day" },
    ]);
    expect(rows).toEqual([
      { ...extracted("<b>Ana</b>"), pay_rate_amount: 80, pay_rate_currency: "EUR", pay_rate_unit: "hour" },
      extracted("Ben"),
    ]);
    expect(pickExtractedContacts({ contacts: [] })).toEqual([]);
    expect(rateText({ pay_rate_amount: 80, pay_rate_currency: "EUR", pay_rate_unit: "hour" })).toBe("80 EUR/hour");
    expect(rateText({ pay_rate_amount: 5, pay_rate_currency: null, pay_rate_unit: null })).toBe("5/day");
  });

  it("names a package without a name by today's date and reads files by their extension", () => {
    expect(
      pickExtractedPackage(
        {
          items: [
            { name: "Tripod", category: "camera", quantity: 2 },
            { name: "X", category: "weird", quantity: -1 },
          ],
        },
        "AI Import 1/2/2026",
      ),
    ).toEqual({
      package_name: "AI Import 1/2/2026",
      items: [
        { name: "Tripod", category: "camera", quantity: 2 },
        { name: "X", category: "other", quantity: 1 },
      ],
    });
    expect(["crew.csv", "Scan.PDF", "photo.jpeg", "notes.txt", "noextension"].map(contentTypeOfFile)).toEqual([
      "text",
      "image",
      "image",
      "text",
      "text",
    ]);
  });
});
