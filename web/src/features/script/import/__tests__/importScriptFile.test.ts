import { toast } from "sonner";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { readFileSync } from "node:fs";
import { join } from "node:path";

import { fountainToScreenplay } from "../../model/fountainReader";
import { importScriptFile, type ImportEditor, type ScriptImportTarget } from "../importScriptFile";

// What the import did, in order: the editor's calls, the page text and the snapshots.
let steps: string[];

function editorStub(): ImportEditor {
  return {
    importFountain: (text) => void steps.push(`importFountain:${text}`),
    importFdx: (xml) => void steps.push(`importFdx:${xml.length}`),
    isContentReady: () => true,
    flush: async () => {
      steps.push("flush");
      return { ok: true };
    },
  };
}

function target(overrides: Partial<ScriptImportTarget> = {}): ScriptImportTarget {
  return {
    editor: editorStub(),
    locked: false,
    previousText: "INT. OLD HOUSE - DAY",
    setPageText: (text) => void steps.push(`pageText:${text}`),
    setTitlePage: (page) => void steps.push(`titlePage:${JSON.stringify(page)}`),
    takeSnapshot: async (name, origin) => void steps.push(`snapshot:${name}/${origin}`),
    ...overrides,
  };
}

const file = (name: string, text: string) => new File([text], name, { type: "text/plain" });

let success: ReturnType<typeof vi.spyOn>;
let error: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  steps = [];
  success = vi.spyOn(toast, "success");
  error = vi.spyOn(toast, "error");
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("importScriptFile", () => {
  it("keeps the old text as a version, then replaces the document and the page text", async () => {
    expect(await importScriptFile(file("notes.txt", "Just one line of action."), target())).toBe(true);
    expect(steps).toEqual([
      "flush",
      "snapshot:Before import/import",
      "importFountain:Just one line of action.",
      "pageText:Just one line of action.",
    ]);
    expect(success).toHaveBeenCalledWith("Imported notes.txt: 1 element");
  });

  it("reads Final Draft into the document and the page text into Fountain", async () => {
    const xml = `<FinalDraft><Content>
      <Paragraph Type="Scene Heading"><Text>INT. HALL - NIGHT</Text></Paragraph>
      <Paragraph Type="Action"><Text>Rain.</Text></Paragraph>
    </Content></FinalDraft>`;
    expect(await importScriptFile(file("Draft.FDX", xml), target({ previousText: "  \n" }))).toBe(true);
    expect(steps).toEqual([`importFdx:${xml.length}`, "pageText:INT. HALL - NIGHT\n\nRain."]);
    expect(success).toHaveBeenCalledWith("Imported Draft.FDX: 2 elements");
  });

  it.each<[string, File, Partial<ScriptImportTarget>, string, string | undefined]>([
    [
      "a locked script",
      file("a.fountain", "INT. A - DAY"),
      { locked: true },
      "Script is locked for shooting. Unlock to import files",
      undefined,
    ],
    [
      "a file of blank lines",
      file("blank.fountain", "\n  \n\n"),
      {},
      "No script content was found in this file.",
      "Make sure the file contains text (scene headings, action, dialogue) and try again.",
    ],
    ["no editor yet", file("a.fountain", "INT. A - DAY"), { editor: null }, "Editor isn't ready yet. Try again in a moment.", undefined],
    [
      "a document still loading",
      file("a.fountain", "INT. A - DAY"),
      { editor: { ...editorStub(), isContentReady: () => false } },
      "Editor isn't ready yet. Try again in a moment.",
      undefined,
    ],
    [
      "a recovery version that cannot be saved",
      file("a.fountain", "INT. A - DAY"),
      { takeSnapshot: () => Promise.reject(new Error("42501")) },
      "Could not save a recovery version first, so nothing was replaced. Try again.",
      undefined,
    ],
    [
      "an invalid Final Draft file",
      file("a.fdx", "<FinalDraft><Content>"),
      {},
      "This .fdx file is not valid Final Draft XML.",
      "Open it in Final Draft (or another screenwriting app) and re-export.",
    ],
  ])("refuses %s with one toast and changes nothing", async (_, picked, overrides, message, hint) => {
    expect(await importScriptFile(picked, target(overrides))).toBe(false);
    expect(steps.filter((step) => !step.startsWith("flush"))).toEqual([]);
    expect(success).not.toHaveBeenCalled();
    expect(error).toHaveBeenCalledTimes(1);
    expect(error.mock.calls[0]?.[0]).toBe(message);
    if (hint) expect(error.mock.calls[0]?.[1]).toMatchObject({ description: hint, duration: 9000 });
  });

  it("refuses when the editor's pending text cannot be written first", async () => {
    const editor = { ...editorStub(), flush: async () => ({ ok: false as const, reason: "offline" }) };
    expect(await importScriptFile(file("a.fountain", "INT. A - DAY"), target({ editor }))).toBe(false);
    expect(steps).toEqual([]);
    expect(error.mock.calls[0]?.[0]).toBe(
      "Could not save this script's current text first, so nothing was replaced. Check your connection and try again.",
    );
  });

  it("opens a speech that begins with a lyric with the real Fountain reader", async () => {
    const types: string[] = [];
    const editor = {
      ...editorStub(),
      importFountain: (text: string) => void types.push(...fountainToScreenplay(text).content.map((n) => n.type)),
    };
    expect(await importScriptFile(file("party.fountain", "INT. A\n\nMCCABE\n~Happy birthday to you!"), target({ editor }))).toBe(true);
    expect(types).toEqual(["sceneHeading", "character", "dialogue"]);
    expect(success).toHaveBeenCalledWith("Imported party.fountain: 3 elements");
    expect(error).not.toHaveBeenCalled();
  });

  it("takes the file's title page into the title page and keeps only the script as page text", async () => {
    const text = readFileSync(join(import.meta.dirname, "../../model/__tests__/fixtures/brick_and_steel.fountain"), "utf8");
    expect(await importScriptFile(file("brick.fountain", text), target())).toBe(true);
    const titlePage = steps.find((step) => step.startsWith("titlePage:"));
    expect(JSON.parse(titlePage?.slice("titlePage:".length) ?? "null")).toEqual({
      title: "BRICK & STEEL",
      subtitle: "FULL RETIRED",
      authors: ["Stu Maschwitz"],
      basedOn: "Story by KTM",
      leftContact: "Next Level Productions\n1588 Mission Dr.\nSolvang, CA 93463",
      rightContact: "1/27/2012",
      image: "",
    });
    const pageText = steps.find((step) => step.startsWith("pageText:")) ?? "";
    expect(pageText.startsWith("pageText:EXT. BRICK'S PATIO - DAY")).toBe(true);
  });

  it("leaves the title page alone when the file has none", async () => {
    expect(await importScriptFile(file("plain.fountain", "INT. A\n\nTitle: not a title page here."), target())).toBe(true);
    expect(steps.some((step) => step.startsWith("titlePage:"))).toBe(false);
  });

  it("offers the failure's details for the clipboard", async () => {
    const writeText = vi.fn(async () => {});
    vi.stubGlobal("navigator", { ...navigator, clipboard: { writeText } });
    await importScriptFile(file("empty.fountain", ""), target());
    const action = (error.mock.calls[0]?.[1] as { action: { label: string; onClick: () => void } }).action;
    expect(action.label).toBe("Copy details");
    action.onClick();
    await vi.waitFor(() => expect(success).toHaveBeenCalledWith("Error details copied", { duration: 2000 }));
    expect(writeText).toHaveBeenCalledWith(
      "[Script import] code=fountain_empty\nmessage: No script content was found in this file.\n" +
        "hint: Make sure the file contains text (scene headings, action, dialogue) and try again.\nfile: empty.fountain\ncause: undefined",
    );
    vi.unstubAllGlobals();
  });
});
