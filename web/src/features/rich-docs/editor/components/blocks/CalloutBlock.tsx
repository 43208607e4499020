// A highlighted box of text with an icon for its kind; editors cycle the kind with the icon.
import { createReactBlockSpec } from "@blocknote/react";
import CircleCheck from "lucide-react/icons/circle-check";
import Info from "lucide-react/icons/info";
import NotebookPen from "lucide-react/icons/notebook-pen";
import TriangleAlert from "lucide-react/icons/triangle-alert";
import type { LucideIcon } from "lucide-react";

const VARIANTS = ["info", "warning", "success", "note"] as const;
type Variant = (typeof VARIANTS)[number];

const LOOK: Record<Variant, { label: string; icon: LucideIcon; colour: string; iconColour?: string }> = {
  info: { label: "Info", icon: Info, colour: "var(--accent)" },
  warning: { label: "Warning", icon: TriangleAlert, colour: "var(--warning)" },
  success: { label: "Success", icon: CircleCheck, colour: "var(--success)" },
  note: { label: "Note", icon: NotebookPen, colour: "var(--text-ter)", iconColour: "var(--text-sec)" },
};

const variantOf = (value: unknown): Variant => (VARIANTS.includes(value as Variant) ? (value as Variant) : "info");

export const createCalloutBlock = createReactBlockSpec(
  { type: "callout", propSchema: { variant: { default: "info", values: VARIANTS } }, content: "inline" },
  {
    render: ({ block, editor, contentRef }) => {
      const variant = variantOf(block.props.variant);
      const look = LOOK[variant];
      const Icon = look.icon;
      const next = VARIANTS[(VARIANTS.indexOf(variant) + 1) % VARIANTS.length]!;
      return (
        <div
          className="rk-callout flex w-full gap-2 rounded-sm py-2 pr-3"
          data-variant={variant}
          style={{ borderLeft: `3px solid ${look.colour}`, background: `color-mix(in srgb, ${look.colour} 8%, transparent)` }}
        >
          <div className="flex w-7 shrink-0 justify-center pt-0.5" contentEditable={false}>
            {editor.isEditable ? (
              <button
                type="button"
                aria-label={`Variant: ${look.label} (click to change)`}
                onClick={() => editor.updateBlock(block, { props: { variant: next } })}
                style={{ color: look.iconColour ?? look.colour }}
              >
                <Icon size={16} />
              </button>
            ) : (
              <Icon size={16} aria-label={look.label} role="img" style={{ color: look.iconColour ?? look.colour }} />
            )}
          </div>
          <div ref={contentRef} className="min-w-0 flex-1" />
        </div>
      );
    },
  },
);
