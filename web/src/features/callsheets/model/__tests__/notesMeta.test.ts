import { describe, expect, it } from "vitest";

import {
  DEFAULT_CALLSHEET_META,
  META_BEGIN,
  META_END,
  parseNotes,
  patchNotesMeta,
  serializeNotes,
  shootDayLocationToMeta,
  type CallsheetMeta,
} from "../callsheetMeta";

const block = (json: string) => `${META_BEGIN}${json}${META_END}`;
const meta = (patch: Partial<CallsheetMeta>): CallsheetMeta => ({ ...structuredClone(DEFAULT_CALLSHEET_META), ...patch }) as CallsheetMeta;

describe("parseNotes", () => {
  it.each([
    ["no notes", null, ""],
    ["empty notes", "", ""],
    ["plain text only", "hello", "hello"],
    ["only a begin marker", `call ${META_BEGIN}{"dayNumber":3}`, `call ${META_BEGIN}{"dayNumber":3}`],
    ["end marker before begin", `${META_END}{"dayNumber":3}${META_BEGIN}`, `${META_END}{"dayNumber":3}${META_BEGIN}`],
    ["invalid JSON in the block", `Bring ID\n${block("{nope")}`, `Bring ID\n${block("{nope")}`],
    ["a JSON list in the block", block("[1]"), block("[1]")],
  ])("%s gives the defaults and keeps the whole text as plain", (_, notes, plainText) => {
    expect(parseNotes(notes)).toEqual({ plainText, meta: { ...DEFAULT_CALLSHEET_META } });
  });

  it("lays stored keys over the defaults one level deep and keeps unknown keys", () => {
    const parsed = parseNotes(`  Bring ID  \n${block('{"dayNumber":3,"schedule":[],"deptNotes":{"Art":"x"},"extra":1}')}`);
    expect(parsed.plainText).toBe("Bring ID");
    expect(parsed.meta).toEqual({ ...DEFAULT_CALLSHEET_META, dayNumber: 3, deptNotes: { Art: "x" }, extra: 1 });
  });

  it("gives each caller its own copy of the defaults", () => {
    const first = parseNotes(null).meta;
    first.talentCalls.push({ castId: "c", callTime: "", pickupTime: "", hmuTime: "", status: "" });
    expect(parseNotes(null).meta.talentCalls).toEqual([]);
  });
});

describe("serializeNotes", () => {
  it.each([
    ["empty plain notes", "", (text: string) => text.startsWith(META_BEGIN)],
    ["plain notes", "Bring ID", (text: string) => text.startsWith(`Bring ID\n${META_BEGIN}`)],
  ])("%s: the block comes after the text and stores no locations", (_, plain, shape) => {
    const located = meta({
      locations: [{ id: "l", name: "Pier", address: "", parking: "", hospital: "", showMap: true, lat: null, lon: null }],
    });
    const text = serializeNotes(plain, located);
    expect(shape(text)).toBe(true);
    expect(text.endsWith(META_END)).toBe(true);
    expect(parseNotes(text).meta.locations).toEqual([]);
  });

  it("writes compact JSON with the record's keys in order", () => {
    const text = serializeNotes("", meta({ announcements: "Rain cover" }));
    const json = text.slice(META_BEGIN.length, -META_END.length);
    expect(json).not.toMatch(/\s"/);
    expect(Object.keys(JSON.parse(json))).toEqual(Object.keys(DEFAULT_CALLSHEET_META));
  });

  it("round-trips a meta through the notes", () => {
    const stored = meta({
      dayNumber: 2,
      totalDays: 4,
      talentCalls: [{ castId: "c1", callTime: "06:00", pickupTime: "", hmuTime: "05:30", status: "SW" }],
    });
    expect(parseNotes(serializeNotes("Gate at 6", stored))).toEqual({ plainText: "Gate at 6", meta: stored });
  });
});

describe("saving over a broken block", () => {
  // A block with broken JSON is read as plain text; a save used to keep it and append the new
  // block after it, which the next read never reached, so every later edit was lost.
  it("drops every marker block before writing the new one, so the next edit reads back", () => {
    const broken = `Bring ID\n${block('{"dayNumber":')}`;
    const saved = patchNotesMeta(broken, { dayNumber: 4 });
    expect(saved.split(META_BEGIN)).toHaveLength(2);
    const again = patchNotesMeta(saved, { announcements: "Rain cover" });
    expect(parseNotes(again)).toEqual({ plainText: "Bring ID", meta: meta({ dayNumber: 4, announcements: "Rain cover" }) });
  });

  it("reads the newest readable block of notes already saved behind a broken one", () => {
    const stuck = `Bring ID\n${block("{nope")}\n${block('{"dayNumber":5}')}`;
    expect(parseNotes(stuck)).toEqual({ plainText: "Bring ID", meta: meta({ dayNumber: 5 }) });
  });
});

describe("shootDayLocationToMeta", () => {
  const row = { id: "loc", name: null, address: "1 Pier Rd", lat: 1, lon: 2 };

  it("fills empty texts and leaves the hospital detail out when it holds nothing", () => {
    expect(shootDayLocationToMeta(row)).toEqual({
      id: "loc",
      name: "",
      address: "1 Pier Rd",
      parking: "",
      hospital: "",
      showMap: true,
      lat: 1,
      lon: 2,
    });
  });

  it("keeps a hospital detail of only a phone, with empty name and address", () => {
    expect(shootDayLocationToMeta({ ...row, hospital_phone: "000", description: "Back lot", show_map: false })).toMatchObject({
      description: "Back lot",
      showMap: false,
      hospitalDetail: { name: "", address: "", phone: "000" },
    });
  });
});
