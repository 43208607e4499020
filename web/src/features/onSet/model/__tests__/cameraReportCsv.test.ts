import { describe, expect, it } from "vitest";

import { CSV_HEADER, cameraReportCsv, cameraReportCsvFileName, cameraReportCsvRows } from "../cameraReportCsv";
import { entry, take } from "./fixtures";

const column = (name: (typeof CSV_HEADER)[number]) => CSV_HEADER.indexOf(name);

describe("cameraReportCsvRows", () => {
  const shots = [
    entry("e1", { scene_number: "12", shot_number: "2A", lens: "35mm", aperture: "T2.8", roll: "A001", lut: "Rec709" }, [
      take(1, { clip_number: "A001C001", is_good: true, issue_flags: ["boom_in_shot", "lens_flare"] }),
      take(2, { clip_number: "A001C002", is_preferred: true, lens: "50mm" }),
    ]),
    entry("e2", { scene_number: "13", lens: "85mm" }),
  ];
  const rows = cameraReportCsvRows(shots);

  it("gives one line per take and one for an entry without takes, whose take columns are empty", () => {
    expect(rows).toHaveLength(3);
    const empty = rows[2] ?? [];
    for (const name of ["Take", "Clip #", "Good", "Best", "Notes", "Issue Flags"] as const) expect(empty[column(name)]).toBeNull();
    expect(empty[column("Lens")]).toBe("85mm");
  });

  it.each([
    [0, "Lens", "35mm"],
    [1, "Lens", "50mm"],
    [0, "Good", "Y"],
    [0, "Best", "N"],
    [1, "Best", "Y"],
    [0, "Issue Flags", "boom_in_shot; lens_flare"],
    [1, "Aperture", "T2.8"],
    [1, "Roll", "A001"],
    [1, "LUT", "Rec709"],
    [1, "Take", 2],
  ] as const)("line %i has %s %s", (line, name, value) => {
    expect(rows[line]?.[column(name)]).toBe(value);
  });
});

describe("cameraReportCsv", () => {
  it("writes a header and lines joined by line feeds, quoting only where needed", () => {
    const text = cameraReportCsv([entry("e1", { scene_number: "4", shot_number: "1" }, [take(1, { notes: 'Soft, "rack" late' })])]);
    const lines = text.split("\n");
    expect(lines[0]).toBe(CSV_HEADER.join(","));
    expect(lines[1]).toBe('4,1,1,,,,,,,,,,,N,N,"Soft, ""rack"" late",,,,,,');
    expect(text.endsWith("\n")).toBe(false);
    expect(text.charCodeAt(0)).not.toBe(0xfeff);
  });

  // A spreadsheet runs a cell beginning with one of these as a formula.
  it.each([
    ['=HYPERLINK("http://x")', '"\'=HYPERLINK(""http://x"")"'],
    ["+1+1", '"\'+1+1"'],
    ["-2+3", '"\'-2+3"'],
    ["@SUM(A1)", '"\'@SUM(A1)"'],
    ["=1+2\nsecond line", '"\'=1+2\nsecond line"'],
    ["A-1 = fine", "A-1 = fine"],
    ["plain", "plain"],
  ])("writes the note %s as %s", (notes, cell) => {
    const text = cameraReportCsv([entry("e1", {}, [take(1, { notes })])]);
    expect(text).toContain(`,N,N,${cell},`);
  });

  it("neutralises entry values too", () => {
    const line = cameraReportCsv([entry("e1", { scene_number: "=1+2" })]).split("\n")[1] ?? "";
    expect(line.startsWith('"\'=1+2",')).toBe(true);
  });
});

describe("cameraReportCsvFileName", () => {
  it.each([
    ["Unit B  Day 3", "Low Tide", "Unit-B-Day-3.csv"],
    [null, "Low Tide", "Low-Tide.csv"],
    ["  ", "Low Tide", "Low-Tide.csv"],
    ["../../etc/passwd", null, "etc-passwd.csv"],
    ['A/B: "pickups"?', null, "A-B-pickups.csv"],
    ["***", "Ödön Film", "Ödön-Film.csv"],
    [null, null, "camera-report.csv"],
    ["///", "...", "camera-report.csv"],
  ])("names the file of title %j in project %j %s", (title, project, expected) => {
    expect(cameraReportCsvFileName(title, project)).toBe(expected);
  });

  it("keeps a long title to a bounded name", () => {
    expect(cameraReportCsvFileName("x".repeat(300), null)).toBe(`${"x".repeat(120)}.csv`);
  });
});
