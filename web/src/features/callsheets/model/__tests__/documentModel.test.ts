import { describe, expect, it } from "vitest";

import { configRows, newDepartmentName, nextChannelNumber, renameDepartment, withoutRow, withRowChange } from "../blockRows";
import { groupCrewByDepartment, splitCrewColumns } from "../crewDepartments";
import { printTimeRange } from "../documentTime";
import type { CallsheetBlock } from "../layout";
import { callsheetPdfFileName, callsheetPrintHtml, printPageRule } from "../printDocument";
import { printRowsOf } from "../printRows";
import { castRowsOf, nextCastStatus } from "../rosterRows";
import { liveData } from "./fixtures";

describe("printed time ranges", () => {
  it.each([
    [9 * 60, 90, "24h", "09:00 to 10:30"],
    [9 * 60, 90, "12h", "9:00 am to 10:30 am"],
    [11 * 60 + 30, 60, "12h", "11:30 am to 12:30 pm"],
    [23 * 60 + 30, 60, "24h", "23:30 to 00:30"],
    [8 * 60, 0, "24h", "08:00 to 08:00"],
  ] as const)("a row at %i for %i minutes reads %j in %s", (start, minutes, format, expected) => {
    expect(printTimeRange(start, minutes, format)).toBe(expected);
  });
});

const block = (id: string, type: string, hidden = false): CallsheetBlock => ({ id, type, config: hidden ? { hidden: true } : {} });

describe("print rows", () => {
  const shape = (blocks: CallsheetBlock[]) =>
    printRowsOf(blocks).map((row) => (row.kind === "single" ? row.block.id : `${row.locations.id}|${row.notes.id}`));

  it.each([
    ["locations then department notes pair up", [block("l", "locations"), block("n", "dept_notes")], ["l|n"]],
    ["footer notes then locations pair with locations on the left", [block("f", "footer_notes"), block("l", "locations")], ["l|f"]],
    [
      "notes, locations, footer pair only the first two",
      [block("n", "dept_notes"), block("l", "locations"), block("f", "footer_notes")],
      ["l|n", "f"],
    ],
    [
      "a hidden block between them does not keep them apart",
      [block("l", "locations"), block("x", "divider", true), block("n", "dept_notes")],
      ["l|n"],
    ],
    ["other neighbours print alone", [block("l", "locations"), block("c", "cast_list"), block("n", "dept_notes")], ["l", "c", "n"]],
    ["hidden blocks print nothing", [block("h", "header", true)], []],
  ])("%s", (_, blocks, expected) => {
    expect(shape(blocks)).toEqual(expected);
  });
});

describe("crew groups and their two columns", () => {
  it.each([
    ["Art Director", "Art"],
    ["Best Boy Electric", "Lighting / Electric"],
    ["Best Boy Grip", "Grip"],
    ["Costume Designer", "Wardrobe"],
    ["Director", "Production"],
    ["Caterer", "Other"],
  ])("%s goes to %s", (role, department) => {
    expect(groupCrewByDepartment([{ role }], true)[0]?.department).toBe(department);
  });

  it("keeps the groups in the order of their first member, or one group without grouping", () => {
    const rows = [{ role: "Gaffer" }, { role: "Director" }, { role: "Electric" }];
    expect(groupCrewByDepartment(rows, true).map((group) => [group.department, group.members.length])).toEqual([
      ["Lighting / Electric", 2],
      ["Production", 1],
    ]);
    expect(groupCrewByDepartment(rows, false).map((group) => group.department)).toEqual(["All crew"]);
  });

  // Each group weighs its members plus its department row; a group goes left while the left is
  // not heavier than the right. Sizes 5, 1, 1, 4 weigh 6, 2, 2, 5: after the first three the
  // left (6) is heavier than the right (4), so the last group goes right, giving 6 against 9
  // rather than the 11 against 4 of sending it left.
  it.each([
    [[5, 1, 1, 4], "LRRR"],
    [[1, 1], "LR"],
    [[2, 2, 2], "LRL"],
    [[3], "L"],
  ])("groups of sizes %j go %s", (sizes, sides) => {
    const groups = sizes.map((size, index) => ({ department: `D${index}`, members: Array.from({ length: size }, () => ({})) }));
    const [left, right] = splitCrewColumns(groups);
    expect(groups.map((group) => (left.includes(group) ? "L" : right.includes(group) ? "R" : "?")).join("")).toBe(sides);
  });
});

describe("rows kept in a block", () => {
  type Entry = { id: string; vehicle: string };
  const entries: Entry[] = [
    { id: "v1", vehicle: "Van" },
    { id: "v2", vehicle: "Truck" },
    { id: "v3", vehicle: "Car" },
  ];

  it("an edit typed into a row lands on that row after a row above it was deleted", () => {
    const afterDelete = withoutRow(entries, "v1");
    expect(withRowChange(afterDelete, "v3", { vehicle: "Minibus" })).toEqual([
      { id: "v2", vehicle: "Truck" },
      { id: "v3", vehicle: "Minibus" },
    ]);
  });

  it("gives stored rows without an id one, and falls back when nothing is stored", () => {
    expect(configRows<Entry>([{ vehicle: "Van" }, { id: "v9", vehicle: "Car" }])).toEqual([
      { id: "row-1", vehicle: "Van" },
      { id: "v9", vehicle: "Car" },
    ]);
    expect(configRows<Entry>(undefined, [{ id: "d", vehicle: "Default" }])).toEqual([{ id: "d", vehicle: "Default" }]);
  });

  it("numbers a new channel one past the rows there are", () => {
    expect(nextChannelNumber([1, 2, 3, 4, 5])).toBe("6");
    expect(nextChannelNumber([1, 2, 3, 4])).toBe("5");
  });

  it("names new departments by the first free number", () => {
    let notes: Record<string, string> = {};
    const names: string[] = [];
    for (let i = 0; i < 3; i += 1) {
      const name = newDepartmentName(notes);
      names.push(name);
      notes = { ...notes, [name]: "" };
    }
    expect(names).toEqual(["New department", "New department 2", "New department 3"]);
  });

  it.each([
    ["Camera", "Lenses", { Lenses: "Bring primes", Art: "Paint" }],
    ["Camera", "  ", null],
    ["Camera", "Camera", null],
    ["Camera", "Art", null],
  ])("renaming %s to %j gives %j", (from, to, expected) => {
    expect(renameDepartment({ Camera: "Bring primes", Art: "Paint" }, from, to)).toEqual(expected);
  });
});

describe("cast rows", () => {
  it("numbers talent calls by their place, skipping a deleted cast member's number", () => {
    const call = (castId: string) => ({ castId, callTime: "", pickupTime: "", hmuTime: "", status: "" });
    const data = liveData({
      cast: [
        { id: "c1", character_name: "Mara", actor_name: "Ana Ruiz", email: null },
        { id: "c3", character_name: "", actor_name: null, email: null },
      ],
    });
    data.meta.talentCalls = [call("c1"), call("gone"), call("c3")];
    expect(castRowsOf(data).map((row) => [row.number, row.name, row.role, row.call])).toEqual([
      [1, "Ana Ruiz", "Mara", "09:30"],
      [3, "Not cast", "Unnamed role", "09:30"],
    ]);
  });

  it.each([
    ["", "W"],
    ["W", "SW"],
    ["WF", "H"],
    ["H", ""],
    ["S", ""],
    ["X", ""],
  ])("a click on status %j gives %j", (status, next) => {
    expect(nextCastStatus(status)).toBe(next);
  });
});

describe("the printed document", () => {
  it.each([
    ["a4", "landscape", "@page { size: 297mm 210mm; margin: 12mm 14mm 10mm 14mm; }"],
    ["a4", "portrait", "@page { size: 210mm 297mm; margin: 12mm 14mm 10mm 14mm; }"],
    ["letter", "landscape", "@page { size: 11in 8.5in; margin: 12mm 14mm 10mm 14mm; }"],
    ["letter", "portrait", "@page { size: 8.5in 11in; margin: 12mm 14mm 10mm 14mm; }"],
  ] as const)("%s %s pages are %s", (size, orientation, rule) => {
    expect(printPageRule(size, orientation)).toBe(rule);
  });

  it("escapes the title and holds the page rule before the stylesheet", () => {
    const html = callsheetPrintHtml({
      markup: "<div>sheet</div>",
      title: `Rock & <Roll> "1"`,
      pageSize: "letter",
      orientation: "portrait",
      stylesheet: "body{}",
    });
    expect(html).toBe(
      '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>Rock &amp; &lt;Roll&gt; &quot;1&quot;</title>' +
        "<style>@page { size: 8.5in 11in; margin: 12mm 14mm 10mm 14mm; }\nbody{}</style></head><body><div>sheet</div></body></html>",
    );
  });

  it.each([
    ["Day 3: Harbour / Night", "Day_3_Harbour_Night.pdf"],
    ["Callsheet", "Callsheet.pdf"],
    ["été-2_x", "_t_-2_x.pdf"],
  ])("%j is saved as %j", (title, name) => {
    expect(callsheetPdfFileName(title)).toBe(name);
  });
});
