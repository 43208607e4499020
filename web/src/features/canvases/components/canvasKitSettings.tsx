// What every canvas editor hands to the kit besides its store: the extra tools (the vector eraser
// and the comment tool), the tool overrides, the interface parts switched off or replaced, and the
// overlay utilities.
import { useEffect, useState } from "react";
import { useEditor, useValue, type TLComponents, type TLStateNodeConstructor, type TLUiOverrides } from "tldraw";

import { CANVAS_GRID_STEPS } from "../model/gridLevels";
import { BrushRing } from "./brushes/BrushRing";
import { brushSubToolAtom, selectBrushSubTool } from "./brushes/brushState";
import { VectorEraserTool } from "./brushes/VectorEraserTool";
import { CanvasErrorFallback } from "./CanvasErrorFallback";
import { CanvasCommentsHost } from "./comments/CanvasCommentsHost";
import { COMMENTS_EXTENSION } from "./comments/commentsExtension";
import { canvasContextMirror } from "./CanvasContext";
import { CanvasGrid } from "./CanvasGrid";
import { cursorComponentOverrides } from "./collaboratorCursor";
import { arrangeSelection } from "./columns";
import { createShotCard } from "./shotCard/shotCardActions";
import { CanvasToolbar } from "./toolbar/CanvasToolbar";

export const CANVAS_KIT_OPTIONS = { maxPages: 1, gridSteps: CANVAS_GRID_STEPS };
export const CANVAS_MAX_ASSET_BYTES = 5 * 1024 * 1024 * 1024;

// The kit's own arranging commands (its shortcuts and menus) keep cards in their columns too.
const ARRANGE_ACTIONS = [
  "align-left",
  "align-center-horizontal",
  "align-right",
  "align-top",
  "align-center-vertical",
  "align-bottom",
  "distribute-horizontal",
  "distribute-vertical",
  "pack",
  "stack-vertical",
  "stack-horizontal",
];

export const CANVAS_EXTRA_TOOLS: TLStateNodeConstructor[] = [VectorEraserTool, COMMENTS_EXTENSION.tool];

export const CANVAS_TOOL_OVERRIDES: TLUiOverrides = {
  actions(editor, actions) {
    const arranged = { ...actions };
    for (const id of ARRANGE_ACTIONS) {
      const action = actions[id];
      if (action) arranged[id] = { ...action, onSelect: (source) => arrangeSelection(editor, () => void action.onSelect(source)) };
    }
    return arranged;
  },
  tools(editor, tools) {
    const { eraser: _eraser, highlight: _highlight, frame: _frame, laser: _laser, ...kept } = tools;
    const readonly = () => editor.getIsReadonly();
    const geo = kept.rectangle ?? kept.geo;
    return {
      ...kept,
      ...(kept.draw ? { draw: { ...kept.draw, kbd: undefined, onSelect: () => selectBrushSubTool(editor, brushSubToolAtom.get()) } } : {}),
      "shot-card": {
        id: "shot-card",
        label: "Shot card",
        icon: "tool-note",
        kbd: "c",
        onSelect() {
          if (readonly()) return;
          createShotCard(editor, canvasContextMirror.projectId);
        },
      },
      shape: {
        id: "shape",
        label: "Shape",
        icon: geo?.icon ?? "geo-rectangle",
        kbd: "s",
        onSelect() {
          if (readonly()) return;
          editor.setCurrentTool("geo");
        },
      },
    };
  },
};

// Sharper cursors on high-density screens: the kit's 32 x 32 SVG cursors get a 64 x 64 image at 2x.
const CURSOR_PROPERTIES = ["default", "pointer", "cross", "comment", "move", "grab", "grabbing", "text", "zoom-in", "zoom-out"].map(
  (name) => `--tl-cursor-${name}`,
);

export function sharperCursor(value: string): string | null {
  const match = /url\("?(data:image\/svg\+xml[^")]+)"?\)(.*)$/s.exec(value.trim());
  if (!match || !/width=(['"]|%22|%27)32/.test(match[1]!)) return null;
  const large = match[1]!.replace(/width=(['"]|%22|%27)32/, "width=$164").replace(/height=(['"]|%22|%27)32/, "height=$164");
  return `image-set(url("${match[1]}") 1x, url("${large}") 2x)${match[2]}`;
}

function CursorFix() {
  const editor = useEditor();
  useEffect(() => {
    if (typeof CSS === "undefined" || !CSS.supports("cursor", 'image-set(url("data:image/svg+xml,") 1x) 0 0, auto')) return;
    const container = editor.getContainer();
    const computed = getComputedStyle(container);
    for (const property of CURSOR_PROPERTIES) {
      const better = sharperCursor(computed.getPropertyValue(property));
      if (better) container.style.setProperty(property, better);
    }
    return () => CURSOR_PROPERTIES.forEach((property) => container.style.removeProperty(property));
  }, [editor]);
  return null;
}

function BackToContentButton() {
  const editor = useEditor();
  // Asked on every frame of a pan: the kit's spatial index answers without visiting every shape.
  const lost = useValue(
    "content out of view",
    () => editor.getCurrentPageShapeIds().size > 0 && editor.getShapeIdsInsideBounds(editor.getViewportPageBounds()).size === 0,
    [editor],
  );
  const [shown, setShown] = useState(false);
  useEffect(() => setShown(lost), [lost]);
  return (
    <button
      type="button"
      onPointerDown={(event) => event.stopPropagation()}
      onClick={() => editor.zoomToFit({ animation: { duration: 400 } })}
      tabIndex={shown ? 0 : -1}
      aria-hidden={!shown}
      style={{
        position: "absolute",
        right: 16,
        bottom: shown ? 80 : 76,
        zIndex: 200,
        opacity: shown ? 1 : 0,
        pointerEvents: shown ? "auto" : "none",
        transition: "opacity 150ms, bottom 150ms",
        background: "var(--accent, #E2864A)",
        color: "#fff",
        fontSize: 12,
        fontWeight: 600,
        padding: "6px 12px",
        borderRadius: 999,
        border: "none",
      }}
    >
      ↩ Back to content
    </button>
  );
}

function InFrontOfTheCanvas() {
  return (
    <>
      <CursorFix />
      <BrushRing />
      <CanvasCommentsHost />
      <BackToContentButton />
    </>
  );
}

export const MARK_SELECTION_STYLE = `.tl-rich-text mark ::selection, .tl-rich-text mark::selection { background: rgba(124, 58, 237, 0.55); color: inherit; }`;

export const CANVAS_UI_COMPONENTS: TLComponents = {
  PageMenu: null,
  MainMenu: null,
  TopPanel: null,
  HelpMenu: null,
  SharePanel: null,
  StylePanel: null,
  NavigationPanel: null,
  QuickActions: null,
  ActionsMenu: null,
  HelperButtons: null,
  DebugMenu: null,
  DebugPanel: null,
  KeyboardShortcutsDialog: null,
  Grid: CanvasGrid,
  Toolbar: CanvasToolbar,
  InFrontOfTheCanvas,
  ErrorFallback: CanvasErrorFallback,
  ...cursorComponentOverrides,
};
