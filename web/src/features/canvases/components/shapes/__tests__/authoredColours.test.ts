import { expect, test } from "vitest";
import type { Editor, TLGeoShape, TLNoteShape, TLTheme } from "tldraw";

import { authoredGeoColours, authoredNoteColours } from "../authoredColours";

// What the note tool hands over before it creates its note: the default props and nothing else.
const sketch = <Shape>(props: Record<string, unknown>) => ({ props }) as unknown as Shape;
const editor = {} as Editor;
const theme = {} as TLTheme;

test.each(["light", "dark"] as const)("shapes without meta follow the %s theme", (mode) => {
  expect(authoredNoteColours(editor, sketch<TLNoteShape>({ color: "yellow", labelColor: "black" }), theme, mode)).toEqual({});
  expect(authoredGeoColours(editor, sketch<TLGeoShape>({ fill: "fill" }), theme, mode)).toEqual({});
});
