import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";

import { bundlePageNumbers, type RequestJob } from "../../model/combineSections";
import { buildCombinedPdf, type CombineRenderer, type CombinedJob } from "../combinedPdf";

async function pdfOf(pages: number, text: string): Promise<Blob> {
  const document = await PDFDocument.create();
  document.setTitle(text);
  for (let i = 0; i < pages; i += 1) document.addPage([200, 200]);
  return new Blob([(await document.save()) as BlobPart], { type: "application/pdf" });
}

const job = (name: string): RequestJob => ({ kind: "request", request: { templateType: name, data: {}, orientation: "portrait" } });
const part = (type: CombinedJob["type"], name: string): CombinedJob => ({ type, job: job(name), cover: { label: name, descriptor: "" } });

/** Parts of the given lengths (null: the part fails), a cover of `coverPages` pages. */
function renderer(lengths: Record<string, number | null>, coverPages: number | null) {
  const covers: { startPages: number[]; totalPages: number }[] = [];
  const saved: { blob: Blob; name: string }[] = [];
  const fake: CombineRenderer = {
    render: async (combineJob) => {
      const name = combineJob.kind === "request" ? combineJob.request.templateType : combineJob.kind;
      const pages = lengths[name];
      return pages === null || pages === undefined ? null : pdfOf(pages, name);
    },
    cover: async (request) => {
      const bundle = request.data.bundle as { entries: { startPage: number }[]; totalPages: number };
      covers.push({ startPages: bundle.entries.map((entry) => entry.startPage), totalPages: bundle.totalPages });
      return coverPages === null ? null : pdfOf(coverPages, "cover");
    },
    save: async (blob, name) => {
      saved.push({ blob, name });
      return "saved";
    },
  };
  return { fake, covers, saved };
}

const options = {
  projectId: "p1",
  projectTitle: "Night Shift",
  pageSize: "letter" as const,
  orientation: "portrait" as const,
  exportedBy: "Ada",
  brand: undefined,
};
const pageCount = async (blob: Blob | undefined) =>
  (await PDFDocument.load(new Uint8Array(await (blob as Blob).arrayBuffer()))).getPageCount();

describe("page numbers of a combined file", () => {
  it.each([
    [1, [3, 5], [2, 5], 9],
    [2, [3, 5], [3, 6], 10],
    [1, [1], [2], 2],
    [3, [], [], 3],
  ])("a %i-page cover before parts of %j pages starts them at %j of %i", (cover, parts, starts, total) => {
    expect(bundlePageNumbers(cover, parts)).toEqual({ startPages: starts, totalPages: total });
  });
});

describe("building a combined PDF", () => {
  it("puts a one-page contents in front: parts of 3 and 5 pages give 9 pages, starting at 2 and 5", async () => {
    const { fake, covers, saved } = renderer({ shotlist: 3, gearlist: 5 }, 1);
    const result = await buildCombinedPdf([part("shotlist", "shotlist"), part("gear", "gearlist")], options, fake);
    expect(result).toEqual({ downloaded: true, included: ["shotlist", "gear"], failed: [] });
    expect(covers).toEqual([{ startPages: [2, 5], totalPages: 9 }]);
    expect(saved[0]?.name).toBe("Night-Shift-combined.pdf");
    expect(await pageCount(saved[0]?.blob)).toBe(9);
  });

  it("renumbers when the contents spill onto a second page", async () => {
    const { fake, covers, saved } = renderer({ shotlist: 3, gearlist: 5 }, 2);
    await buildCombinedPdf([part("shotlist", "shotlist"), part("gear", "gearlist")], options, fake);
    expect(covers.at(-1)).toEqual({ startPages: [3, 6], totalPages: 10 });
    expect(await pageCount(saved[0]?.blob)).toBe(10);
  });

  it("counts only the parts that rendered, joins without a cover that failed, and saves a single part as it is", async () => {
    const many = renderer({ shotlist: 2, gearlist: null, schedule: 4 }, null);
    const result = await buildCombinedPdf(
      [part("shotlist", "shotlist"), part("gear", "gearlist"), part("schedule", "schedule")],
      options,
      many.fake,
    );
    expect(result).toEqual({ downloaded: true, included: ["shotlist", "schedule"], failed: ["gear"] });
    expect(many.covers).toEqual([{ startPages: [2, 4], totalPages: 7 }]);
    expect(await pageCount(many.saved[0]?.blob)).toBe(6);

    const one = renderer({ script: 4 }, 1);
    await buildCombinedPdf([part("script", "script")], options, one.fake);
    expect(one.covers).toEqual([]);
    expect(await pageCount(one.saved[0]?.blob)).toBe(4);

    const none = renderer({ script: null }, 1);
    expect(await buildCombinedPdf([part("script", "script")], options, none.fake)).toEqual({
      downloaded: false,
      included: [],
      failed: ["script"],
    });
    expect(none.saved).toEqual([]);
  });
});
