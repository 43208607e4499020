import { readFileSync } from "node:fs";
import { join } from "node:path";

import { toast } from "sonner";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { headlessEditor } from "../../editor/__tests__/headlessEditor";
import { fdxToScreenplay } from "../../model/fdxReader";
import { fountainToScreenplay } from "../../model/fountainReader";
import type { ScreenplayDocument } from "../../model/screenplayDocument";
import { runScriptExport, type ScriptExportContext } from "../runScriptExport";
import { DEFAULT_EXPORT_CHOICES } from "../exportChoices";
import { exportFromTopBar } from "../topBarExport";

// The browser test's fixtures: two imports and what each export of them must hold.
const fixtures = join(import.meta.dirname, "../../../../../../e2e/web/fixtures/script");
const fixture = (name: string) => readFileSync(join(fixtures, name), "utf8");

// The document as the editor holds it after an import replaced its content.
function imported(document: ScreenplayDocument): ScreenplayDocument {
  const editor = headlessEditor();
  editor.commands.setContent(document);
  const held = editor.getJSON() as ScreenplayDocument;
  editor.destroy();
  return held;
}

// Every file handed to the browser's download: its name, type and text.
let saved: { name: string; type: string; text: Promise<string> }[];

beforeEach(() => {
  saved = [];
  const blobs: Blob[] = [];
  vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
    blobs.push(blob as Blob);
    return `blob:${blobs.length}`;
  });
  vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
    const blob = blobs[Number(this.href.split(":").at(-1)) - 1]!;
    saved.push({ name: this.download, type: blob.type, text: blob.text() });
  });
});

describe("the top bar's text exports", () => {
  it.each([
    ["fountain", () => imported(fountainToScreenplay(fixture("harbour-watch.fountain")))],
    ["fdx", () => imported(fdxToScreenplay(fixture("harbour-watch.fdx")))],
  ])("write the %s import as the expected files", async (source, document) => {
    for (const format of ["fountain", "fdx", "outline"]) await exportFromTopBar({ format }, document(), null);
    expect(saved.map(({ name, type }) => [name, type])).toEqual([
      ["script.fountain", "text/plain;charset=utf-8"],
      ["script.fdx", "application/xml;charset=utf-8"],
      ["outline.txt", "text/plain;charset=utf-8"],
    ]);
    const texts = await Promise.all(saved.map((file) => file.text));
    expect(texts).toEqual(["fountain", "fdx", "outline.txt"].map((kind) => fixture(`expected/${source}-import.${kind}`)));
  });

  it("gives a Final Draft file back as it was read", () => {
    return exportFromTopBar({ format: "fdx" }, imported(fdxToScreenplay(fixture("harbour-watch.fdx"))), null).then(async () => {
      expect(await saved[0]?.text).toBe(fixture("harbour-watch.fdx"));
    });
  });
});

describe("the dialog's exports", () => {
  const context = (overrides: Partial<ScriptExportContext> = {}): ScriptExportContext => ({
    pageText: fixture("harbour-watch.fountain"),
    document: null,
    titlePage: null,
    brand: { name: "Tide Films" },
    projectId: "p1",
    selectionText: () => "",
    ...overrides,
  });

  it.each([
    ["fountain", "Tide Films.fountain", "Fountain file exported"],
    ["fdx", "Tide Films.fdx", "Final Draft file exported"],
    ["outline", "outline.txt", "Outline exported"],
  ] as const)("saves the %s file under the brand's name and says so", async (tab, name, message) => {
    const success = vi.spyOn(toast, "success");
    await runScriptExport({ ...DEFAULT_EXPORT_CHOICES, tab }, context());
    expect(saved.map((file) => file.name)).toEqual([name]);
    expect(success).toHaveBeenCalledWith(message);
  });

  it("writes the outline of the text and Final Draft from its blocks", async () => {
    await runScriptExport({ ...DEFAULT_EXPORT_CHOICES, tab: "outline" }, context());
    await runScriptExport({ ...DEFAULT_EXPORT_CHOICES, tab: "fdx" }, context({ titlePage: { ...emptyTitle, title: 'Act 1: "Pilot"?' } }));
    expect(await saved[0]?.text).toBe("1. INT. HARBOUR OFFICE - NIGHT\n2. EXT. PIER - CONTINUOUS");
    expect(saved[1]?.name).toBe("Act 1 Pilot.fdx");
    expect(await saved[1]?.text).toContain('    <Paragraph Type="Character">\n      <Text>NELL (V.O.)</Text>\n    </Paragraph>');
  });

  it.each<[string, Partial<ScriptExportContext>, Partial<typeof DEFAULT_EXPORT_CHOICES>, string]>([
    ["a blank script", { pageText: " \n" }, {}, "No script content to export"],
    ["sides without a character", {}, { scope: "character-sides" }, "Select a character for the sides"],
    ["sides of someone who never speaks", {}, { scope: "character-sides", selectedCharacter: "MARA" }, "MARA has no lines in this script"],
    ["an empty selection", {}, { scope: "selection" }, "Select the text to export in the script first"],
  ])("refuses %s with one error toast and saves nothing", async (_, overrides, choices, message) => {
    const error = vi.spyOn(toast, "error");
    await runScriptExport({ ...DEFAULT_EXPORT_CHOICES, tab: "fountain", ...choices }, context(overrides));
    expect(saved).toEqual([]);
    expect(error.mock.calls).toEqual([[message]]);
  });

  it("exports the editor's document when it has text, and the selection when asked", async () => {
    const document = fountainToScreenplay("INT. ATTIC - DAY\n\nDust.");
    await runScriptExport({ ...DEFAULT_EXPORT_CHOICES, tab: "fountain" }, context({ document }));
    await runScriptExport({ ...DEFAULT_EXPORT_CHOICES, tab: "fountain", scope: "selection" }, context({ selectionText: () => "Dust." }));
    expect(await Promise.all(saved.map((file) => file.text))).toEqual(["INT. ATTIC - DAY\n\nDust.", "Dust."]);
  });
});

const emptyTitle = { title: "", subtitle: "", authors: [], basedOn: "", leftContact: "", rightContact: "", image: "" };
