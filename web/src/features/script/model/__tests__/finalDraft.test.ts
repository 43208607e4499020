import { describe, expect, it } from "vitest";

import { blocksToFdx, fdxToBlocks } from "../fdxBlocks";
import { fdxToScreenplay } from "../fdxReader";
import { screenplayToFdx } from "../fdxWriter";
import { ScriptImportError } from "../scriptImportError";
import { textElement, textRun, type ScreenplayDocument, type ScreenplayNode } from "../screenplayDocument";

const doc = (...content: ScreenplayNode[]): ScreenplayDocument => ({ type: "doc", content });

function fdx(paragraphs: string): string {
  return `<?xml version="1.0" encoding="UTF-8" standalone="no" ?>\n<FinalDraft DocumentType="Script" Template="No" Version="5">\n  <Content>\n${paragraphs}\n  </Content>\n</FinalDraft>`;
}

describe("Final Draft from the document", () => {
  it("writes the frame, styles, upper-cased types and escapes", () => {
    const xml = screenplayToFdx(
      doc(
        textElement("sceneHeading", [textRun("int. café")], { sceneNumber: "12A" }),
        textElement("action", [textRun("Tom & "), textRun("Jerry", ["bold", "underline"]), textRun(" <run>", ["inlineNote", "italic"])]),
        textElement("character", [textRun("tom")], { extension: "V.O." }),
        textElement("parenthetical", [textRun("quietly", ["italic"])]),
        textElement("dialogue", [textRun(`"It's" here.`)]),
        textElement("centered", [textRun("THE END")]),
        textElement("action", []),
      ),
    );
    expect(xml).toBe(
      `${fdx(
        [
          '    <Paragraph Type="Scene Heading" Number="12A">\n      <Text>INT. CAFÉ</Text>\n    </Paragraph>',
          '    <Paragraph Type="Action">\n      <Text>Tom &amp; </Text><Text Style="Bold+Underline">Jerry</Text><Text Style="Italic"> &lt;run&gt;</Text>\n    </Paragraph>',
          '    <Paragraph Type="Character">\n      <Text>TOM (V.O.)</Text>\n    </Paragraph>',
          '    <Paragraph Type="Parenthetical">\n      <Text>(quietly)</Text>\n    </Paragraph>',
          '    <Paragraph Type="Dialogue">\n      <Text>&quot;It&apos;s&quot; here.</Text>\n    </Paragraph>',
          '    <Paragraph Type="Action" Alignment="Center">\n      <Text>THE END</Text>\n    </Paragraph>',
          '    <Paragraph Type="Action">\n      <Text></Text>\n    </Paragraph>',
        ].join("\n"),
      )}\n`,
    );
  });

  it("writes no paragraph for the empty headings at the end, where the next scene would be typed", () => {
    const xml = screenplayToFdx(
      doc(
        textElement("sceneHeading", []),
        textElement("action", [textRun("Rain.")]),
        textElement("sceneHeading", []),
        textElement("sceneHeading", []),
      ),
    );
    expect(xml.match(/<Paragraph Type="[^"]+"/g)).toEqual(['<Paragraph Type="Scene Heading"', '<Paragraph Type="Action"']);
  });

  it("writes a page break as two empty actions and reads it back as one page break", () => {
    const xml = screenplayToFdx(
      doc(textElement("action", [textRun("Before.")]), { type: "pageBreak" }, textElement("action", [textRun("After.")])),
    );
    expect(xml).toContain('    <Paragraph Type="Action"></Paragraph>\n    <Paragraph Type="Action" StartsNewPage="Yes"></Paragraph>');
    expect(fdxToScreenplay(xml).content.map((node) => node.type)).toEqual(["action", "pageBreak", "action"]);
  });

  it("writes both cues of a dual dialogue as dual characters and reads them back as ordinary speech", () => {
    const column = (name: string) => ({
      type: "dualDialogueColumn",
      content: [textElement("character", [textRun(name)]), textElement("dialogue", [textRun("Now.")])],
    });
    const xml = screenplayToFdx(doc({ type: "dualDialogue", content: [column("ANN"), column("BEN")] }));
    expect(xml.match(/Type="Character \(Dual\)"/g)).toHaveLength(2);
    expect(fdxToScreenplay(xml).content.map((node) => node.type)).toEqual(["character", "dialogue", "character", "dialogue"]);
  });
});

describe("Final Draft into the document", () => {
  const file = `<?xml version="1.0"?>
<FinalDraft DocumentType="Script" Version="5">
  <Content>
    <Paragraph Type=" Slug " Number=" 7 "><Text>INT. HALL</Text></Paragraph>
    <Paragraph Type="General" Alignment="CENTER"><Text Style="Bold, Italic">Title</Text></Paragraph>
    <Paragraph><DualDialogue>
      <Paragraph Type="Character (Dual)"><Text>ANN </Text><Text>(O.S.)</Text></Paragraph>
      <Paragraph Type="Singing"><Text Style="underline">La.</Text></Paragraph>
    </DualDialogue></Paragraph>
    <Paragraph Type="Parenthetical"><Text>(softly)</Text></Paragraph>
    <Paragraph Type="Transition"><Text></Text></Paragraph>
    <Paragraph Type="Outline"><Text>Unknown type</Text></Paragraph>
  </Content>
  <TitlePage><Content><Paragraph Type="Action"><Text>By Someone</Text></Paragraph></Content></TitlePage>
</FinalDraft>`;

  it("maps types, numbers, styles and extensions, and leaves the title page's paragraphs out", () => {
    expect(fdxToScreenplay(file).content).toEqual([
      textElement("sceneHeading", [textRun("INT. HALL")], { sceneNumber: "7" }),
      textElement("centered", [textRun("Title", ["bold", "italic"])]),
      textElement("character", [textRun("ANN")], { extension: "O.S." }),
      textElement("dialogue", [textRun("La.", ["underline"])]),
      textElement("parenthetical", [textRun("softly")]),
      textElement("action", [textRun("Unknown type")]),
    ]);
  });

  it("reads what the writer wrote", () => {
    const document = doc(
      textElement("sceneHeading", [textRun("INT. HOUSE")], { sceneNumber: "12A" }),
      textElement("action", [textRun("A "), textRun("bold", ["bold"]), textRun(" move.")]),
      textElement("character", [textRun("ANN")], { extension: "V.O." }),
      textElement("parenthetical", [textRun("beat")]),
      textElement("dialogue", [textRun("Fine.")]),
      textElement("transition", [textRun("CUT TO:")]),
    );
    expect(fdxToScreenplay(screenplayToFdx(document))).toEqual(document);
  });

  it("gives blank input one empty action and refuses broken XML", () => {
    expect(fdxToScreenplay("  ")).toEqual(doc({ type: "action" }));
    expect(fdxToScreenplay("<FinalDraft><Content/></FinalDraft>")).toEqual(doc({ type: "action" }));
    expect(() => fdxToScreenplay("<FinalDraft><Content>")).toThrow(/^FDX parse failed: /);
  });
});

describe("Final Draft and plain text", () => {
  it("writes the parsed blocks with their types and no scene number", () => {
    expect(blocksToFdx("12. INT. HOUSE #3#\n\nJOHN\n(beat)\nSalt &amp; <b>pepper</b>\n\nCUT TO:")).toBe(
      [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<FinalDraft DocumentType="Script" Template="No" Version="5">',
        "  <Content>",
        '    <Paragraph Type="Scene Heading">\n      <Text>INT. HOUSE #3#</Text>\n    </Paragraph>',
        '    <Paragraph Type="Character">\n      <Text>JOHN</Text>\n    </Paragraph>',
        '    <Paragraph Type="Parenthetical">\n      <Text>(beat)</Text>\n    </Paragraph>',
        '    <Paragraph Type="Dialogue">\n      <Text>Salt &amp; pepper</Text>\n    </Paragraph>',
        '    <Paragraph Type="Transition">\n      <Text>CUT TO:</Text>\n    </Paragraph>',
        "  </Content>",
        "</FinalDraft>",
      ].join("\n"),
    );
  });

  it("reads every script paragraph with text into a block, and no title page paragraph", () => {
    const blocks = fdxToBlocks(
      '<FinalDraft><Content><Paragraph Type="Shot"><Text>ANGLE</Text></Paragraph><Paragraph Type="Lyrics"><Text> la </Text></Paragraph><Paragraph Type="Action"><Text> </Text></Paragraph><Paragraph Type="Odd"><Text>x</Text></Paragraph></Content><TitlePage><Content><Paragraph Type="Action"><Text>By Someone</Text></Paragraph></Content></TitlePage></FinalDraft>',
    );
    expect(blocks.map((block) => [block.type, block.content])).toEqual([
      ["scene-heading", "ANGLE"],
      ["dialogue", "la"],
      ["action", "x"],
    ]);
  });

  it.each([
    ["", "fdx_empty", "This .fdx file is empty."],
    ["<FinalDraft><Content>", "fdx_invalid_xml", "This .fdx file is not valid Final Draft XML."],
    [
      '<FinalDraft><Content><Paragraph Type="Action"><Text>  </Text></Paragraph></Content></FinalDraft>',
      "fdx_empty",
      "No script content was found in this .fdx file.",
    ],
    [
      '<FinalDraft><TitlePage><Content><Paragraph Type="Action"><Text>A Title</Text></Paragraph></Content></TitlePage></FinalDraft>',
      "fdx_empty",
      "No script content was found in this .fdx file.",
    ],
  ])("raises an import error for %j", (xml, code, message) => {
    let caught: unknown;
    try {
      fdxToBlocks(xml);
    } catch (error) {
      caught = error;
    }
    expect(caught).toBeInstanceOf(ScriptImportError);
    expect(caught).toMatchObject({ name: "ScriptImportError", code, message, userMessage: message });
    expect((caught as ScriptImportError).hint).toBeTruthy();
  });
});
