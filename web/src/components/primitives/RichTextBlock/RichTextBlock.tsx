// A small rich-text editor for text blocks: edits in place when editable, with a toolbar for
// bold, italic, strike, alignment and text colour (and headings and lists in the prose variant).
import { EditorContent, useEditor, type Editor } from "@tiptap/react";
import { useEffect, useRef, useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { richTextExtensions, type RichTextAlign } from "./richTextSchema";

export interface RichTextBlockProps {
  content: string;
  onChange: (html: string) => void;
  editable: boolean;
  textAlign?: RichTextAlign;
  onAlignChange?: (align: RichTextAlign) => void;
  variant?: "body" | "heading" | "prose";
  toolbarMode?: "floating" | "docked";
}

const TOOLBAR_HIDE_MS = 200;

const SWATCHES = [
  ["Default", "hsl(60 4% 5.5%)"],
  ["Muted", "hsl(200 5% 46%)"],
  ["Teal", "hsl(193 37% 47%)"],
] as const;

const VARIANT_CLASSES = {
  heading: "text-[24px] font-semibold [&_p]:m-0 min-h-[1.5em]",
  body: "text-sm leading-relaxed text-muted-foreground min-h-[1.5em]",
  prose:
    "text-sm min-h-[7lh] [&_h1]:text-[18px] [&_h1]:font-semibold [&_h2]:text-[16px] [&_h2]:font-semibold [&_h3]:text-[14px] [&_h3]:font-semibold [&_p]:text-muted-foreground [&_li]:text-muted-foreground [&_ul]:list-disc [&_ol]:list-decimal [&_ul]:pl-5 [&_ol]:pl-5",
} as const;

function ToolButton({ label, active, onPress, children }: { label: string; active?: boolean; onPress: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={active}
      // Acts on mouse-down so the editor keeps its focus and selection.
      onMouseDown={(event) => {
        event.preventDefault();
        onPress();
      }}
      className={cn("rounded px-1.5 py-0.5 text-[12px] hover:bg-muted", active && "bg-muted")}
    >
      {children}
    </button>
  );
}

const Divider = () => <span aria-hidden className="mx-0.5 h-4 w-px bg-border" />;

function Toolbar({
  editor,
  variant,
  textAlign,
  onAlignChange,
}: { editor: Editor } & Pick<RichTextBlockProps, "variant" | "textAlign" | "onAlignChange">) {
  const chain = () => editor.chain().focus();
  const prose = variant === "prose";
  return (
    <div
      role="toolbar"
      aria-label="Text formatting"
      className="flex items-center gap-0.5 rounded-md border border-border bg-popover p-0.5 shadow-sm"
    >
      {prose
        ? ([1, 2, 3] as const).map((level) => (
            <ToolButton
              key={level}
              label={`Heading ${level}`}
              active={editor.isActive("heading", { level })}
              onPress={() => chain().toggleHeading({ level }).run()}
            >
              {`H${level}`}
            </ToolButton>
          ))
        : null}
      {prose ? <Divider /> : null}
      <ToolButton label="Bold" active={editor.isActive("bold")} onPress={() => chain().toggleBold().run()}>
        <b>B</b>
      </ToolButton>
      <ToolButton label="Italic" active={editor.isActive("italic")} onPress={() => chain().toggleItalic().run()}>
        <i>I</i>
      </ToolButton>
      <ToolButton label="Strike" active={editor.isActive("strike")} onPress={() => chain().toggleStrike().run()}>
        <s>S</s>
      </ToolButton>
      {prose ? (
        <>
          <ToolButton label="Bulleted list" active={editor.isActive("bulletList")} onPress={() => chain().toggleBulletList().run()}>
            <Icon name="list" size="xs" />
          </ToolButton>
          <ToolButton label="Numbered list" active={editor.isActive("orderedList")} onPress={() => chain().toggleOrderedList().run()}>
            <Icon name="list-ordered" size="xs" />
          </ToolButton>
        </>
      ) : null}
      <Divider />
      {onAlignChange ? (
        <>
          {(["left", "center", "right"] as const).map((align) => (
            <ToolButton key={align} label={`Align ${align}`} active={(textAlign ?? "left") === align} onPress={() => onAlignChange(align)}>
              <Icon name={`align-${align}`} size="xs" />
            </ToolButton>
          ))}
          <Divider />
        </>
      ) : null}
      {!prose
        ? SWATCHES.map(([label, colour]) => (
            <ToolButton key={label} label={label} onPress={() => chain().setColor(colour).run()}>
              <span aria-hidden className="block h-3 w-3 rounded-full" style={{ background: colour }} />
            </ToolButton>
          ))
        : null}
    </div>
  );
}

export function RichTextBlock({
  content,
  onChange,
  editable,
  textAlign = "left",
  onAlignChange,
  variant = "body",
  toolbarMode = "floating",
}: RichTextBlockProps) {
  const changed = useRef(onChange);
  changed.current = onChange;
  const [focused, setFocused] = useState(false);
  const hideTimer = useRef<number | undefined>(undefined);
  const editor = useEditor({
    extensions: richTextExtensions(),
    content,
    editable,
    immediatelyRender: true,
    onUpdate: ({ editor: current }) => changed.current(current.getHTML()),
    onFocus: () => {
      window.clearTimeout(hideTimer.current);
      setFocused(true);
    },
    onBlur: () => {
      hideTimer.current = window.setTimeout(() => setFocused(false), TOOLBAR_HIDE_MS);
    },
  });
  useEffect(() => editor?.setEditable(editable), [editor, editable]);
  useEffect(() => () => window.clearTimeout(hideTimer.current), []);

  const showToolbar = editor !== null && editable && (toolbarMode === "docked" || focused);
  return (
    <div className="relative" style={{ textAlign }}>
      {showToolbar ? (
        <div
          className={toolbarMode === "floating" ? "absolute left-0 z-10" : "mb-1"}
          style={toolbarMode === "floating" ? { top: -40 } : undefined}
        >
          <Toolbar editor={editor} variant={variant} textAlign={textAlign} onAlignChange={onAlignChange} />
        </div>
      ) : null}
      <EditorContent editor={editor} className={cn("outline-none [&_.ProseMirror]:outline-none", VARIANT_CLASSES[variant])} />
    </div>
  );
}
