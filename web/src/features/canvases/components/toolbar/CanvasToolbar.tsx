// The one floating toolbar of every canvas: the pointer pill, the tool list at rest, the context
// island of the active tool or selection, and the cluster with duplicate, delete and colour.
import ChevronUp from "lucide-react/icons/chevron-up";
import Clapperboard from "lucide-react/icons/clapperboard";
import Columns3 from "lucide-react/icons/columns-3";
import Copy from "lucide-react/icons/copy";
import Droplet from "lucide-react/icons/droplet";
import Film from "lucide-react/icons/film";
import Hand from "lucide-react/icons/hand";
import LayoutTemplate from "lucide-react/icons/layout-template";
import Link from "lucide-react/icons/link";
import ListTodo from "lucide-react/icons/list-todo";
import Magnet from "lucide-react/icons/magnet";
import MessageSquare from "lucide-react/icons/message-square";
import MousePointer2 from "lucide-react/icons/mouse-pointer-2";
import Pencil from "lucide-react/icons/pencil";
import Redo2 from "lucide-react/icons/redo-2";
import Shapes from "lucide-react/icons/shapes";
import StickyNote from "lucide-react/icons/sticky-note";
import Trash2 from "lucide-react/icons/trash-2";
import Type from "lucide-react/icons/type";
import Undo2 from "lucide-react/icons/undo-2";
import Upload from "lucide-react/icons/upload";
import { AnimatePresence } from "motion/react";
import { useMemo, useRef, useState, type MouseEvent, type ReactNode } from "react";
import { DefaultColorStyle, GeoShapeGeoStyle, useEditor, useValue, type Editor, type TLShapeId } from "tldraw";

import { colourStyleHex, nearestColourName, readCardColor } from "../../model/colour";
import { mergeToolbarLayout, resolveIslandKind, type IslandKind } from "../../model/activeIsland";
import { reelmarkTldrawUser, isCommentReadOnly } from "../../data/useTldrawSync";
import { useCanvasContext } from "../CanvasContext";
import { canvasSnappingAtom, setCanvasSnapping } from "../canvasSnapping";
import { createColourCard, createColumn } from "../columns";
import { createMediaCard } from "../media/placeMedia";
import { addMediaFromUrl } from "../mediaLinks";
import { templateChooserOpen } from "../shotCard/canvasAtoms";
import { createShotCard } from "../shotCard/shotCardActions";
import { createTodoList } from "../todo/todoActions";
import { brushSubToolAtom, selectBrushSubTool } from "../brushes/brushState";
import { BrushIsland } from "./BrushIsland";
import { ColourIsland } from "./ColourIsland";
import { ColumnIsland } from "./ColumnIsland";
import { ShotCardIsland } from "./ShotCardIsland";
import { CanvasColourPicker } from "./CanvasColourPicker";
import { CanvasKeyboardShortcuts } from "./CanvasKeyboardShortcuts";
import { CANVAS_CHROME_THEME as theme } from "./chromeTheme";
import { ISLAND_ENTRANCES } from "./islandMotion";
import { ActiveToolBadge, IslandButton, IslandDivider, IslandPopover, IslandTooltip, PopoverRow, ToolIsland } from "./islandParts";
import { AlignmentIsland, ShapeIsland, TextIsland } from "./islands";
import { MediaIsland, MediaPlayerIsland } from "./MediaIsland";
import { PaletteChip } from "./pictureChips";
import { applyNoColour, applyPickedColour, isFillOn } from "./styleActions";
import { TodoIsland } from "./TodoIsland";

export interface ToolbarItem {
  id: string;
  label: string;
  kbd?: string;
  icon?: ReactNode;
  isActive?: boolean;
  disabled?: boolean;
  run?: (event: MouseEvent<HTMLElement>) => void;
}

const ICON = 19;
// Buttons draw their own background inline, so the hover colour must win over it.
const ISLAND_BUTTON_STYLE = `.reelmark-island-btn:hover:not(:disabled):not([aria-pressed="true"]) { background: rgba(236, 232, 228, 0.08) !important; }
.reelmark-island-btn:active:not(:disabled) { transform: scale(0.96); }`;
const separator = (id: string): ToolbarItem => ({ id, label: "" });

export function resolveActiveIsland(editor: Editor): IslandKind {
  const editing = editor.getEditingShape();
  return resolveIslandKind({
    toolId: editor.getCurrentToolId(),
    editing: editing ? { type: editing.type } : null,
    selected: editor.getSelectedShapes().map((shape) => ({ type: shape.type, props: shape.props as Record<string, unknown> })),
  });
}

/** Files chosen with Upload are placed like dropped files, in the middle of the view. */
function placeFiles(editor: Editor, files: File[]) {
  if (files.length === 0) return;
  void editor.putExternalContent({ type: "files", files, point: editor.getViewportPageBounds().center });
}

function useBuiltInItems(editor: Editor, kind: IslandKind, openLink: (anchor: DOMRect) => void, openFiles: () => void): ToolbarItem[] {
  const { projectId } = useCanvasContext();
  const tool = useValue("tool", () => editor.getCurrentToolId(), [editor]);
  const snapping = useValue("snapping", () => canvasSnappingAtom.get(), []);
  return [
    {
      id: "draw",
      label: "Draw",
      kbd: "B",
      icon: <Pencil size={ICON} />,
      isActive: kind === "draw",
      run: () => selectBrushSubTool(editor, brushSubToolAtom.get()),
    },
    {
      id: "shape",
      label: "Shape",
      kbd: "S",
      icon: <Shapes size={ICON} />,
      isActive: kind === "shape",
      run: () => {
        editor.setStyleForNextShapes(GeoShapeGeoStyle, editor.getStyleForNextShape(GeoShapeGeoStyle) ?? "rectangle");
        editor.setCurrentTool("geo");
      },
    },
    {
      id: "text",
      label: "Text",
      kbd: "T",
      icon: <Type size={ICON} />,
      isActive: kind === "text" && tool === "text",
      run: () => editor.setCurrentTool("text"),
    },
    separator("divider-1"),
    { id: "shot-card", label: "Shot card", kbd: "C", icon: <Clapperboard size={ICON} />, run: () => createShotCard(editor, projectId) },
    {
      id: "column",
      label: "Column",
      icon: <Columns3 size={ICON} />,
      isActive: kind === "column",
      run: () => createColumn(editor),
    },
    { id: "colour", label: "Colour", icon: <Droplet size={ICON} />, run: () => createColourCard(editor) },
    { id: "todo", label: "To-do", icon: <ListTodo size={ICON} />, run: () => createTodoList(editor) },
    {
      id: "note",
      label: "Note",
      kbd: "N",
      icon: <StickyNote size={ICON} />,
      isActive: kind === "note" && tool === "note",
      run: () => editor.setCurrentTool("note"),
    },
    { id: "media", label: "Media", icon: <Film size={ICON} />, run: () => createMediaCard(editor) },
    separator("divider-2"),
    { id: "link", label: "Paste link", icon: <Link size={ICON} />, run: (event) => openLink(event.currentTarget.getBoundingClientRect()) },
    { id: "upload", label: "Upload", icon: <Upload size={ICON} />, run: openFiles },
    separator("divider-3"),
    { id: "library", label: "Library", icon: <LayoutTemplate size={ICON} />, run: () => templateChooserOpen.set(true) },
    {
      id: "snapping",
      label: snapping ? "Snapping on. Click for free form placement" : "Free form placement. Click to snap",
      icon: <Magnet size={ICON} />,
      isActive: snapping,
      run: () => setCanvasSnapping(!snapping),
    },
  ];
}

/** Where the paste-link popover opens, and the media card whose link it replaces, if any. */
interface LinkRequest {
  anchor: DOMRect;
  target: TLShapeId | null;
}

function PasteLink({ request, onClose }: { request: LinkRequest | null; onClose: () => void }) {
  const editor = useEditor();
  const [text, setText] = useState("");
  const close = () => {
    setText("");
    onClose();
  };
  const add = () => {
    const url = text.trim();
    if (!url) return;
    if (request?.target) addMediaFromUrl(editor, url, undefined, request.target);
    else void editor.putExternalContent({ type: "url", url, point: editor.getViewportPageBounds().center });
    close();
  };
  return (
    <IslandPopover
      open={request !== null}
      anchorRect={request?.anchor ?? null}
      onClose={close}
      width={320}
      padding={12}
      label="Paste a link"
    >
      <div style={{ fontWeight: 500, marginBottom: 8 }}>Paste a link</div>
      <div style={{ display: "flex", gap: 8 }}>
        <input
          autoFocus
          aria-label="Link"
          placeholder="https://… (MP4 · MOV · GIF · YouTube · Vimeo)"
          value={text}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={(event) => {
            event.stopPropagation();
            if (event.key === "Enter") add();
          }}
          onKeyUp={(event) => event.stopPropagation()}
          style={{ flex: 1, background: theme.controlBg, color: theme.text, border: "none", borderRadius: 8, padding: "8px 10px" }}
        />
        <button
          type="button"
          disabled={!text.trim()}
          onClick={add}
          style={{ borderRadius: 10, padding: "0 12px", background: theme.chipBg, color: theme.text, border: "none" }}
        >
          Add
        </button>
      </div>
    </IslandPopover>
  );
}

function shownColour(editor: Editor): string {
  const selected = editor.getSelectedShapes();
  const card = selected.find((shape) => (shape.type as string) === "reelmark-colour");
  const swatch = (card?.props as { color?: unknown } | undefined)?.color;
  if (typeof swatch === "string") return swatch;
  const cardColour = selected.map(readCardColor).find((colour) => colour !== null);
  if (cardColour) return cardColour;
  return colourStyleHex(editor.getStyleForNextShape(DefaultColorStyle)) ?? theme.accent;
}

function Cluster({ kind, diagramLab }: { kind: IslandKind; diagramLab: boolean }) {
  const editor = useEditor();
  const hasSelection = useValue("has selection", () => editor.getSelectedShapeIds().length > 0, [editor]);
  const colour = useValue("shown colour", () => shownColour(editor), [editor]);
  const noneActive = useValue("fill off", () => !isFillOn(editor), [editor]);
  const [picker, setPicker] = useState<{ anchor: DOMRect; alpha: number } | null>(null);
  const swatch = useRef<HTMLButtonElement>(null);
  const toggle = () => {
    if (picker) return setPicker(null);
    const first = editor.getSelectedShapes()[0];
    const opacity = first ? first.opacity : editor.getInstanceState().opacityForNextShape;
    setPicker({ anchor: swatch.current!.getBoundingClientRect(), alpha: Math.round(opacity * 100) });
  };
  return (
    <ToolIsland padding="0 9px" label="Selection actions" entrance={ISLAND_ENTRANCES.cluster}>
      <IslandButton
        label="Duplicate"
        disabled={!hasSelection}
        size={{ w: 40, h: 40, r: 11 }}
        onClick={() => editor.duplicateShapes(editor.getSelectedShapeIds(), { x: 16, y: 16 })}
      >
        <Copy size={ICON} />
      </IslandButton>
      <IslandButton label="Delete" danger disabled={!hasSelection} onClick={() => editor.deleteShapes(editor.getSelectedShapeIds())}>
        <Trash2 size={ICON} />
      </IslandButton>
      {kind !== "shot-card" && !diagramLab ? (
        <>
          <IslandDivider />
          <IslandTooltip label={`Colour: ${nearestColourName(colour)}`}>
            <button
              ref={swatch}
              type="button"
              aria-label="Colour"
              data-island-trigger=""
              onClick={toggle}
              style={{ width: 32, height: 32, borderRadius: 16, background: colour, border: "2.5px solid #ffffff" }}
            />
          </IslandTooltip>
          <IslandButton label="Open colour picker" size={{ w: 18, h: 38, r: 8 }} trigger onClick={toggle}>
            <ChevronUp size={14} />
          </IslandButton>
          <CanvasColourPicker
            open={picker !== null}
            anchorRect={picker?.anchor ?? null}
            initialHex={colour}
            initialAlpha={picker?.alpha ?? 100}
            allowNone
            noneActive={noneActive}
            onNone={() => applyNoColour(editor)}
            onChange={(hex, alpha) => applyPickedColour(editor, hex, alpha)}
            onOpenChange={(open) => !open && setPicker(null)}
          />
        </>
      ) : null}
    </ToolIsland>
  );
}

function contextIslandContent(kind: IslandKind, multi: boolean, openLink: (request: LinkRequest) => void): ReactNode {
  return kind === "shape" ? (
    <ShapeIsland />
  ) : kind === "draw" ? (
    <BrushIsland />
  ) : kind === "text" ? (
    <TextIsland target="text" />
  ) : kind === "note" ? (
    <TextIsland target="note" />
  ) : kind === "shot-card" ? (
    <ShotCardIsland />
  ) : kind === "column" ? (
    <ColumnIsland />
  ) : kind === "colour" ? (
    <ColourIsland />
  ) : kind === "todo" ? (
    <TodoIsland />
  ) : kind === "image" ? (
    <PaletteChip />
  ) : kind === "media-empty" ? (
    <MediaIsland onPasteLink={(anchor, target) => openLink({ anchor, target })} />
  ) : kind === "media-player" ? (
    <MediaPlayerIsland />
  ) : kind === "selection" && multi ? (
    <AlignmentIsland />
  ) : null;
}

export function CanvasToolbar({ layout }: { layout?: ReadonlyArray<ToolbarItem | string> }) {
  const editor = useEditor();
  const canvas = useCanvasContext();
  const kind = useValue("island kind", () => resolveActiveIsland(editor), [editor]);
  const selectedCount = useValue("selected count", () => editor.getSelectedShapeIds().length, [editor]);
  const tool = useValue("tool", () => editor.getCurrentToolId(), [editor]);
  const canUndo = useValue("can undo", () => editor.getCanUndo(), [editor]);
  const canRedo = useValue("can redo", () => editor.getCanRedo(), [editor]);
  const readonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const user = useValue("canvas user", () => reelmarkTldrawUser.get(), []);
  const [menu, setMenu] = useState<DOMRect | null>(null);
  const [link, setLink] = useState<LinkRequest | null>(null);
  const files = useRef<HTMLInputElement>(null);

  const builtIn = useBuiltInItems(
    editor,
    kind,
    (anchor) => setLink({ anchor, target: null }),
    () => files.current?.click(),
  );
  const items = useMemo(() => (layout ? mergeToolbarLayout(builtIn, layout, separator) : builtIn), [builtIn, layout]);
  const multi = kind === "selection" && selectedCount >= 2;
  const context = contextIslandContent(kind, multi, setLink);
  const rest = kind === "rest" || (kind === "selection" && !multi);
  const commentsUnavailable =
    canvas.hideComments ||
    canvas.mode === "diagram-lab" ||
    isCommentReadOnly(canvas.commentAccess) ||
    readonly ||
    !user ||
    !editor.getStateDescendant("comment");

  return (
    <div
      data-rk-canvas-toolbar=""
      style={{
        position: "absolute",
        left: "50%",
        bottom: 8,
        transform: "translateX(-50%)",
        zIndex: 300,
        display: "flex",
        gap: 12,
        maxWidth: "calc(100vw - 24px)",
        pointerEvents: "none",
      }}
    >
      <style>{ISLAND_BUTTON_STYLE}</style>
      <CanvasKeyboardShortcuts />
      <AnimatePresence>
        <ToolIsland
          key="pointer"
          layoutId="pointer-pill"
          padding={rest ? theme.restPillPadding : "0 9px"}
          gap={rest ? 2 : 5}
          label="Pointer"
        >
          <IslandButton label="Select" kbd="V" active={tool === "select" && rest} onClick={() => editor.setCurrentTool("select")}>
            <MousePointer2 size={ICON} />
          </IslandButton>
          <IslandButton label="Hand" kbd="H" active={tool === "hand"} onClick={() => editor.setCurrentTool("hand")}>
            <Hand size={ICON} />
          </IslandButton>
          <IslandButton
            label={commentsUnavailable ? "Comments unavailable" : "Comments"}
            disabled={commentsUnavailable}
            active={tool === "comment"}
            onClick={() => editor.setCurrentTool(tool === "comment" ? "select" : "comment")}
          >
            <MessageSquare size={ICON} />
          </IslandButton>
          <IslandDivider height={30} />
          <IslandButton label="Undo" disabled={!canUndo} onClick={() => editor.undo()}>
            <Undo2 size={ICON} />
          </IslandButton>
          <IslandButton label="Redo" disabled={!canRedo} onClick={() => editor.redo()}>
            <Redo2 size={ICON} />
          </IslandButton>
          {!rest ? (
            <>
              <IslandDivider height={30} />
              <ActiveToolBadge kind={kind}>
                {kind === "text" || kind === "note" ? (
                  <Type size={ICON} />
                ) : kind === "shape" ? (
                  <Shapes size={ICON} />
                ) : kind === "draw" ? (
                  <Pencil size={ICON} />
                ) : (
                  <MousePointer2 size={ICON} />
                )}
              </ActiveToolBadge>
              <IslandButton
                label="All tools"
                size={{ w: 18, h: 42, r: 8 }}
                trigger
                onClick={(event) => setMenu(menu ? null : event.currentTarget.getBoundingClientRect())}
              >
                <ChevronUp size={14} />
              </IslandButton>
            </>
          ) : null}
        </ToolIsland>
        {rest ? (
          <ToolIsland key="tools" padding={theme.restPillPadding} gap={2} label="Tools" squash>
            {items.map((item) =>
              item.icon ? (
                <IslandButton
                  key={item.id}
                  label={item.label}
                  kbd={item.kbd}
                  active={!!item.isActive}
                  disabled={item.disabled}
                  onClick={(event) => item.run?.(event)}
                >
                  {item.icon}
                </IslandButton>
              ) : (
                <IslandDivider key={item.id} height={30} />
              ),
            )}
          </ToolIsland>
        ) : null}
        {context ? (
          <ToolIsland key={`context-${kind}`} label="Tool settings" entrance={ISLAND_ENTRANCES.context}>
            {context}
          </ToolIsland>
        ) : null}
        {kind !== "rest" ? <Cluster key="cluster" kind={kind} diagramLab={canvas.mode === "diagram-lab"} /> : null}
      </AnimatePresence>
      <IslandPopover open={menu !== null} anchorRect={menu} onClose={() => setMenu(null)} width={224} label="All tools">
        {items
          .filter((item) => item.icon)
          .map((item) => (
            <PopoverRow
              key={item.id}
              label={item.label}
              icon={item.icon}
              selected={!!item.isActive}
              disabled={item.disabled}
              onClick={() => {
                const anchor = menu;
                setMenu(null);
                if (item.id === "link" && anchor) setLink({ anchor, target: null });
                else item.run?.({ currentTarget: { getBoundingClientRect: () => anchor } } as unknown as MouseEvent<HTMLElement>);
              }}
            />
          ))}
      </IslandPopover>
      <PasteLink request={link} onClose={() => setLink(null)} />
      <input
        ref={files}
        type="file"
        multiple
        hidden
        accept="image/*,video/*,.gif,.mp4,.mov,.webm"
        onChange={(event) => {
          placeFiles(editor, [...(event.target.files ?? [])]);
          event.target.value = "";
        }}
      />
    </div>
  );
}
