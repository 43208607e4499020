import { describe, expect, it } from "vitest";

import { DEFAULT_TITLE_PAGE } from "@/features/script/model/titlePage";
import {
  combinedFileName,
  combineItems,
  combineJobRequest,
  effectiveOrientation,
  moveItem,
  selectedTypes,
  type RequestJob,
  type SectionResult,
} from "../combineSections";

const requestJob: RequestJob = { kind: "request", request: { templateType: "x", data: {}, orientation: "portrait" } };
const ready: SectionResult = { status: "ready", cover: { label: "x", descriptor: "" }, job: requestJob };

describe("the combined export's list", () => {
  const results = {
    callsheet: { status: "skip", present: true, hint: "Publish the callsheet first to include it" },
    schedule: { status: "skip", present: false },
    shotlist: ready,
    gear: ready,
    script: ready,
  } as const;

  it("lists ready parts, the page's own checked, and present blocked ones greyed with their hint", () => {
    expect(combineItems(results, "gear")).toEqual([
      { type: "callsheet", selectable: false, checked: false, hint: "Publish the callsheet first to include it" },
      { type: "shotlist", selectable: true, checked: false },
      { type: "gear", selectable: true, checked: true },
      { type: "script", selectable: true, checked: false },
    ]);
  });

  it.each([
    [0, -1, ["a", "b", "c"]],
    [0, 1, ["b", "a", "c"]],
    [2, -1, ["a", "c", "b"]],
    [2, 1, ["a", "b", "c"]],
    [5, 1, ["a", "b", "c"]],
  ] as const)("moving item %i by %i gives %j", (index, by, expected) => {
    expect(moveItem(["a", "b", "c"], index, by)).toEqual(expected);
  });

  it("prints portrait while the script is selected and the chosen orientation otherwise", () => {
    const items = combineItems(results, "script");
    expect(effectiveOrientation("landscape", selectedTypes(items))).toBe("portrait");
    expect(effectiveOrientation("landscape", selectedTypes(items.map((item) => ({ ...item, checked: item.type === "gear" }))))).toBe(
      "landscape",
    );
  });

  it.each([
    ["Night Shift", "Night-Shift-combined.pdf"],
    ["  a/b: c?  ", "a-b-c-combined.pdf"],
    ["   ", "project-combined.pdf"],
  ])("names %j's file %j", (title, name) => {
    expect(combinedFileName(title)).toBe(name);
  });
});

describe("a part's request at the combined export's format", () => {
  const options = { pageSize: "a4", orientation: "landscape", exportedBy: "Ada", scriptExportDate: "2026-03-01" } as const;

  it("prints the script through its own request, portrait, at the chosen page size, title page on", () => {
    const request = combineJobRequest(
      {
        kind: "script",
        rawContent: "INT. HOUSE - DAY\n\nAda waits.",
        filename: "Night-Shift-script.pdf",
        scriptOptions: {
          projectName: "Night Shift",
          pdfOptions: { titlePage: true, sceneNumbers: true, font: "Courier", watermark: "" },
          titlePageData: { ...DEFAULT_TITLE_PAGE, title: "Night Shift" },
          projectId: "p1",
        },
      },
      options,
    );
    expect(request).toMatchObject({
      templateType: "script",
      filename: "Night-Shift-script.pdf",
      orientation: "portrait",
      pageSize: "a4",
      projectId: "p1",
      data: { project: { name: "Night Shift" }, exportDate: "2026-03-01", exportedBy: "Ada", pdfOptions: { titlePage: true } },
    });
    expect((request.data.lines as { type: string }[]).map((line) => line.type)).toEqual(["scene-heading", "action"]);
  });

  it("prints the script without a title page when the stored one is empty", () => {
    const request = combineJobRequest(
      {
        kind: "script",
        rawContent: "Ada waits.",
        filename: "script.pdf",
        scriptOptions: { pdfOptions: { titlePage: true }, titlePageData: DEFAULT_TITLE_PAGE },
      },
      options,
    );
    expect(request.data).toMatchObject({ project: { name: "Untitled Script" }, pdfOptions: { titlePage: false } });
  });

  it("gives another part the chosen orientation, page size and exporter", () => {
    expect(combineJobRequest(requestJob, options)).toEqual({
      templateType: "x",
      data: { exportedBy: "Ada" },
      orientation: "landscape",
      pageSize: "a4",
    });
  });
});
