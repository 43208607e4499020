// The blocks that are not widgets: titles, action buttons, spacers, text and separators. Text
// blocks show their stored HTML through the rich-text editor's schema, never as raw markup.
import { memo } from "react";
import { useNavigate } from "react-router-dom";

import { useOpenProjectSettings } from "@/features/projects/settings/components/useOpenProjectSettings";

import { Button } from "@/components/primitives/Button";
import { RichTextBlock } from "@/components/primitives/RichTextBlock/RichTextBlock";
import type { RichTextAlign } from "@/components/primitives/RichTextBlock/richTextSchema";
import { Icon } from "@/components/icons/Icon";
import { blockLabel, type LayoutBlock } from "../model/layoutBlock";
import { InlineTitle } from "./InlineTitle";

const TEXT_DEFAULTS: Readonly<Record<string, string>> = {
  "section-header": "<p>Section Header</p>",
  "body-text": "<p>Enter text here...</p>",
};

function TextBlock({ block, isEditMode, onUpdateText, onUpdateAlign }: { block: LayoutBlock; isEditMode: boolean } & TextHandlers) {
  return (
    <RichTextBlock
      // A new editor when customise mode flips, so view mode shows the stored text as it is now.
      key={String(isEditMode)}
      content={block.contentHtml || block.customTitle || TEXT_DEFAULTS[block.type] || ""}
      onChange={(html) => onUpdateText?.(block.id, html)}
      editable={isEditMode && onUpdateText !== undefined}
      textAlign={block.textAlign ?? "left"}
      onAlignChange={isEditMode && onUpdateAlign ? (align) => onUpdateAlign(block.id, align) : undefined}
      variant={block.type === "section-header" ? "heading" : "body"}
    />
  );
}

interface TextHandlers {
  onUpdateText?: (id: string, html: string) => void;
  onUpdateAlign?: (id: string, align: RichTextAlign) => void;
}

function ProjectActions({ projectId }: { projectId: string }) {
  const openSettings = useOpenProjectSettings(projectId);
  const navigate = useNavigate();
  return (
    <div className="flex h-full items-end justify-end gap-2">
      <Button variant="secondary" size="sm" leadingIcon={<Icon name="settings" size="xs" />} onClick={openSettings}>
        Settings
      </Button>
      <Button
        variant="secondary"
        size="sm"
        leadingIcon={<Icon name="share" size="xs" />}
        onClick={() => navigate(`/project/${projectId}/shares`)}
      >
        Share
      </Button>
    </div>
  );
}

export interface LayoutBlockViewProps extends TextHandlers {
  block: LayoutBlock;
  isEditMode: boolean;
  projectId: string;
  onUpdateTitle?: (id: string, title: string | undefined) => void;
}

export const LayoutBlockView = memo(function LayoutBlockView({
  block,
  isEditMode,
  projectId,
  onUpdateTitle,
  onUpdateText,
  onUpdateAlign,
}: LayoutBlockViewProps) {
  const setTitle = onUpdateTitle ? (title: string | undefined) => onUpdateTitle(block.id, title) : undefined;
  switch (block.type) {
    case "project-title":
      return (
        <div className="flex h-full items-end text-[30px] font-semibold">
          <InlineTitle value={block.customTitle} defaultValue="Project Title" isEditMode={isEditMode} onChange={setTitle} />
        </div>
      );
    case "project-actions":
      return <ProjectActions projectId={projectId} />;
    case "spacer":
      return isEditMode ? (
        <div
          aria-label="Spacer"
          className="h-full rounded-2xl border border-dashed"
          style={{
            borderColor: "#C5C7C8",
            backgroundImage: "radial-gradient(color-mix(in srgb, var(--color-muted-foreground) 35%, transparent) 1px, transparent 1px)",
            backgroundSize: "16px 16px",
          }}
        />
      ) : (
        <div className="h-full" />
      );
    case "section-header":
    case "body-text":
      return <TextBlock block={block} isEditMode={isEditMode} onUpdateText={onUpdateText} onUpdateAlign={onUpdateAlign} />;
    case "separator":
      return (
        <div className="flex h-full items-center">
          <div className="w-full bg-border" style={{ height: 1 }} />
        </div>
      );
    default:
      return (
        <div className="flex h-full flex-col rounded-2xl border border-border bg-card p-6">
          <div className="font-semibold uppercase text-muted-foreground" style={{ fontSize: 10, letterSpacing: "0.08em" }}>
            <InlineTitle value={block.customTitle} defaultValue={blockLabel(block.type)} isEditMode={isEditMode} onChange={setTitle} />
          </div>
          <p className="m-auto text-[12px] text-muted-foreground">No data yet</p>
        </div>
      );
  }
});
