import { readFileSync } from "node:fs";
import { join } from "node:path";

import { Fountain } from "fountain-js";
import { describe, expect, it, vi } from "vitest";

import { fountainToScreenplay, moveLeadingSceneNumbers } from "../fountainReader";
import { screenplayToFountain } from "../fountainWriter";
import { parseInlineMarkup, writeInlineMarkup } from "../inlineMarkup";
import { splitCharacterExtension } from "../characterExtension";
import { textElement, textRun, type ScreenplayDocument, type ScreenplayNode } from "../screenplayDocument";

const fixture = readFileSync(join(import.meta.dirname, "fixtures", "nightShift.fountain"), "utf8").trimEnd();
const doc = (...content: ScreenplayNode[]): ScreenplayDocument => ({ type: "doc", content });
const types = (document: ScreenplayDocument) => document.content.map((node) => node.type);

describe("Fountain reader and writer", () => {
  it("reads the fixture into the document and writes the same text back", () => {
    const document = fountainToScreenplay(fixture);
    expect(types(document)).toEqual([
      "section",
      "synopsis",
      "sceneHeading",
      "action",
      "note",
      "character",
      "parenthetical",
      "dialogue",
      "action",
      "transition",
      "sceneHeading",
      "action",
      "dualDialogue",
      "transition",
      "centered",
      "pageBreak",
      "section",
      "note",
    ]);
    expect(screenplayToFountain(document)).toBe(fixture);
    expect(screenplayToFountain(fountainToScreenplay(screenplayToFountain(document)))).toBe(fixture);
  });

  it("keeps marks, cues, scene numbers and the dual dialogue's columns", () => {
    const document = fountainToScreenplay(fixture);
    const [, , heading, action, , cue] = document.content;
    expect(heading?.attrs).toEqual({ sceneNumber: "1" });
    expect(action?.content?.slice(0, 2)).toEqual([textRun("Fluorescent light. "), textRun("MAYA", ["bold"])]);
    expect(cue).toEqual(textElement("character", [textRun("MAYA")], { extension: "V.O." }));
    const dual = document.content[12];
    expect(dual?.content?.map((column) => column.content?.map((node) => node.type))).toEqual([
      ["character", "dialogue"],
      ["character", "dialogue"],
    ]);
  });

  it("writes a dual dialogue as the left column, a blank line and the right column with its cue marked", () => {
    const column = (name: string, line: string) => ({
      type: "dualDialogueColumn",
      content: [textElement("character", [textRun(name)]), textElement("dialogue", [textRun(line)])],
    });
    const text = screenplayToFountain(doc({ type: "dualDialogue", content: [column("ANN", "Left."), column("BEN", "Right.")] }));
    expect(text).toBe("ANN\nLeft.\n\nBEN ^\nRight.");
    expect(types(fountainToScreenplay(text))).toEqual(["dualDialogue"]);
    expect(screenplayToFountain(doc({ type: "dualDialogue", content: [column("ANN", "Alone.")] }))).toBe("");
  });

  it("carries a scene number in hash signs, and reads a leading number the same way", () => {
    const heading = textElement("sceneHeading", [textRun("int. house")], { sceneNumber: "4A" });
    expect(screenplayToFountain(doc(heading))).toBe("INT. HOUSE #4A#");
    const expected = textElement("sceneHeading", [textRun("INT. HOUSE")], { sceneNumber: "4A" });
    expect(fountainToScreenplay("INT. HOUSE #4A#").content).toEqual([expected]);
    expect(fountainToScreenplay("4A. INT. HOUSE").content).toEqual([expected]);
    expect(moveLeadingSceneNumbers("  12. INT. HOUSE\n7 EXT. ROAD #7#\nPlain")).toBe("  INT. HOUSE #12#\nEXT. ROAD #7#\nPlain");
  });

  it.each<[string, ScreenplayNode, string]>([
    ["a transition ending in TO:", textElement("transition", [textRun("cut to:")]), "CUT TO:"],
    ["FADE OUT.", textElement("transition", [textRun("FADE OUT.")]), "FADE OUT."],
    ["any other transition, forced", textElement("transition", [textRun("Fade to black.")]), "> FADE TO BLACK."],
    ["a shot, upper-cased", textElement("shot", [textRun("close on ", ["bold"]), textRun("the key")]), "CLOSE ON THE KEY"],
    ["a section clamped to three levels", textElement("section", [textRun("Deep")], { level: 7 }), "### Deep"],
    ["a note", textElement("note", [textRun("fix")], { color: "yellow", authorId: null }), "[[fix]]"],
    [
      "an inline note drops its other marks",
      textElement("action", [{ type: "text", text: "hm", marks: [{ type: "inlineNote" }, { type: "bold" }] }]),
      "[[hm]]",
    ],
    ["underline outside bold italic", textElement("dialogue", [textRun("Go", ["bold", "italic", "underline"])]), "_***Go***_"],
  ])("writes %s", (_name, node, expected) => {
    expect(screenplayToFountain(doc(node))).toBe(expected);
  });

  it("skips empty and unknown nodes without counting them as neighbours", () => {
    const text = screenplayToFountain(
      doc(
        textElement("character", [textRun("ann")]),
        textElement("dialogue", []),
        { type: "table" },
        textElement("dialogue", [textRun("Hi.")]),
      ),
    );
    expect(text).toBe("ANN\nHi.");
  });

  it("reads a shot back as whatever its line is in Fountain", () => {
    const alone = screenplayToFountain(doc(textElement("shot", [textRun("angle on door")])));
    expect(types(fountainToScreenplay(alone))).toEqual(["action"]);
    const spoken = screenplayToFountain(doc(textElement("shot", [textRun("angle on door")]), textElement("action", [textRun("x")])));
    expect(types(fountainToScreenplay(spoken))).toEqual(["action", "action"]);
  });

  it("adds no escapes: an action that reads like a heading comes back as one", () => {
    const text = screenplayToFountain(doc(textElement("action", [textRun("INT. HOUSE")])));
    expect(types(fountainToScreenplay(text))).toEqual(["sceneHeading"]);
  });

  it("gives blank text one empty action, and decodes entities before the markup", () => {
    expect(fountainToScreenplay(" \n ")).toEqual(doc({ type: "action" }));
    expect(fountainToScreenplay("Title: Only a title page\n\n")).toEqual(doc({ type: "action" }));
    expect(fountainToScreenplay("Salt &amp; *pepper*").content[0]?.content).toEqual([textRun("Salt & "), textRun("pepper", ["italic"])]);
  });
});

describe("scripts written elsewhere", () => {
  const sample = (name: string) => readFileSync(join(import.meta.dirname, "fixtures", name), "utf8");
  const elements = (document: ScreenplayDocument): unknown[] =>
    document.content.map((node) => (node.type === "dualDialogue" ? node : [node.type, node.attrs ?? {}, node.content ?? []]));

  it.each(["brick_and_steel.fountain", "birthdayParty.fountain", "nightShift.fountain"])(
    "re-reads its own export of %s as the same elements",
    (name) => {
      const document = fountainToScreenplay(sample(name));
      expect(elements(fountainToScreenplay(screenplayToFountain(document)))).toEqual(elements(document));
    },
  );

  it("writes forced headings with their dot and stacked centred lines one by one", () => {
    const document = fountainToScreenplay(sample("brick_and_steel.fountain"));
    const count = (type: string) => document.content.filter((node) => node.type === type).length;
    expect([count("sceneHeading"), count("centered")]).toEqual([8, 3]);
    const text = screenplayToFountain(document);
    expect(text).toContain("\n\n.SNIPER SCOPE POV\n\n");
    expect(text).toContain("\n\n> BRICK BRADDOCK <\n> & DICK STEEL IN <\n\n");
  });
});

describe("lyrics and tokenizer faults", () => {
  const summary = (text: string) => fountainToScreenplay(text).content.map((node) => [node.type, node.content?.[0]?.text]);

  it.each<[string, string, [string, string | undefined][]]>([
    [
      "a lyric right under the cue",
      "INT. A\n\nMCCABE\n~Happy birthday to you!",
      [
        ["sceneHeading", "INT. A"],
        ["character", "MCCABE"],
        ["dialogue", "Happy birthday to you!"],
      ],
    ],
    [
      "lyric lines under the cue, as one speech",
      "MCCABE\n~Happy\n~Birthday",
      [
        ["character", "MCCABE"],
        ["dialogue", "Happy\nBirthday"],
      ],
    ],
    [
      "a lyric after a speech line",
      "MCCABE\nWait.\n~Happy",
      [
        ["character", "MCCABE"],
        ["dialogue", "Wait."],
        ["dialogue", "Happy"],
      ],
    ],
    ["a lyric on its own", "~All together now", [["dialogue", "All together now"]]],
    ["an action paragraph holding a tilde line", "The band plays.\n~la la", [["action", "The band plays.\n~la la"]]],
  ])("reads %s", (_name, text, expected) => {
    expect(summary(text)).toEqual(expected);
  });

  it("reads a text the tokenizer fails on with the plain-text classifier", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const parse = vi.spyOn(Fountain.prototype, "parse").mockImplementation(() => {
      throw new TypeError("Cannot read properties of undefined (reading 'type')");
    });
    try {
      expect(fountainToScreenplay("INT. A\n\nMCCABE (V.O.)\n(softly)\nHi *there*.").content).toEqual([
        textElement("sceneHeading", [textRun("INT. A")], { sceneNumber: null }),
        textElement("character", [textRun("MCCABE")], { extension: "V.O." }),
        textElement("parenthetical", [textRun("softly")]),
        textElement("dialogue", [textRun("Hi "), textRun("there", ["italic"]), textRun(".")]),
      ]);
      expect(warn).toHaveBeenCalledOnce();
    } finally {
      parse.mockRestore();
      warn.mockRestore();
    }
  });
});

describe("inline markup", () => {
  it.each<[string, [string, string[]][]]>([
    ["plain", [["plain", []]]],
    [
      "a **b** *i* _u_",
      [
        ["a ", []],
        ["b", ["bold"]],
        [" ", []],
        ["i", ["italic"]],
        [" ", []],
        ["u", ["underline"]],
      ],
    ],
    [
      "***both*** off",
      [
        ["both", ["bold", "italic"]],
        [" off", []],
      ],
    ],
    [
      "**bold *and italic***",
      [
        ["bold ", ["bold"]],
        ["and italic", ["bold", "italic"]],
      ],
    ],
    [
      "say [[a *note*]] now",
      [
        ["say ", []],
        ["a *note*", ["inlineNote"]],
        [" now", []],
      ],
    ],
    ["open [[ never closed", [["open [[ never closed", []]]],
  ])("reads %j", (text, expected) => {
    expect(parseInlineMarkup(text).map((run) => [run.text, (run.marks ?? []).map((mark) => mark.type)])).toEqual(expected);
  });

  it("writes what it reads", () => {
    const text = "a **b** *i* _u_ ***bi*** [[n]]";
    expect(writeInlineMarkup(parseInlineMarkup(text))).toBe(text);
  });
});

describe("character extensions", () => {
  it.each([
    ["JOHN (V.O.)", { name: "JOHN", extension: "V.O." }],
    ["JOHN(vo) ", { name: "JOHN", extension: "vo" }],
    ["MARY (CONTD)", { name: "MARY", extension: "CONTD" }],
    ["MARY (CONTINUED)", { name: "MARY", extension: "CONTINUED" }],
    ["MARY ( V.O. )", { name: "MARY ( V.O. )", extension: null }],
    ["MARY (angry)", { name: "MARY (angry)", extension: null }],
  ])("splits %j", (cue, expected) => {
    expect(splitCharacterExtension(cue)).toEqual(expected);
  });
});
