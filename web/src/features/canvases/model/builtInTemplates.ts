// The four starting layouts of a new board, placed around the centre of the view.

export type BuiltInTemplateId = "empty" | "project-plan" | "moodboard" | "creative-brief" | "shotlist";

export const BUILT_IN_TEMPLATES: readonly { id: BuiltInTemplateId; label: string }[] = [
  { id: "empty", label: "Empty board" },
  { id: "project-plan", label: "Project Plan" },
  { id: "moodboard", label: "Moodboard" },
  { id: "creative-brief", label: "Creative Brief" },
  { id: "shotlist", label: "Shotlist" },
];

/** A shape to create: its type, page position, props and, for kit text and notes, its text. */
export interface TemplateShape {
  type: string;
  x: number;
  y: number;
  props: Record<string, unknown>;
  text?: string;
}

const range = (count: number) => Array.from({ length: count }, (_, index) => index);
const emptyMedia = { url: "", kind: "", title: "", description: "", loop: false, w: 320, h: 196 };
const yellowNote = (x: number, y: number, text: string): TemplateShape => ({ type: "note", x, y, props: { color: "yellow" }, text });

export function builtInTemplateShapes(id: BuiltInTemplateId, cx: number, cy: number, projectId: string): TemplateShape[] {
  switch (id) {
    case "empty":
      return [];
    case "project-plan":
      return [
        ...["To Do", "In Progress", "Done"].map((title, i) => ({
          type: "reelmark-column",
          x: cx - 417 + 286 * i,
          y: cy - 220,
          props: { title, w: 262, h: 320 },
        })),
        {
          type: "reelmark-todo",
          x: cx - 417,
          y: cy + 132,
          props: {
            title: "Kickoff checklist",
            items: [
              { id: "t1", text: "Define the goal of this board", done: false },
              { id: "t2", text: "Add the first cards to To Do", done: false },
            ],
            w: 282,
            h: 191,
          },
        },
      ];
    case "moodboard":
      return [
        ...range(3).map((i) => ({ type: "reelmark-media", x: cx - 508 + 348 * i, y: cy - 210, props: emptyMedia })),
        ...range(2).map((i) => ({
          type: "reelmark-colour",
          x: cx - 508 + 228 * i,
          y: cy + 14,
          props: { color: "", name: "", w: 200, h: 205 },
        })),
        yellowNote(cx - 12, cy + 14, "What's the feeling of this world?"),
      ];
    case "creative-brief":
      return [
        { type: "text", x: cx - 420, y: cy - 260, props: { size: "xl" }, text: "Creative Brief" },
        ...["Logline", "Tone & References", "Audience", "Deliverables"].flatMap((heading, i) => [
          { type: "text", x: cx - 420, y: cy - 150 + 150 * i, props: { size: "m" }, text: heading },
          yellowNote(cx - 420 + 320, cy - 150 + 150 * i - 30, "…"),
        ]),
      ];
    case "shotlist":
      return [{ type: "reelmark-shotlist", x: cx - 240, y: cy - 180, props: { projectId, sceneId: null, w: 480, h: 360 } }];
  }
}
