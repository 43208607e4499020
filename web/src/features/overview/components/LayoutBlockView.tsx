// The blocks that are not widgets: titles, action buttons, spacers, text and separators. Text is
// shown as plain text taken from the stored HTML, which is never inserted as markup.
import { memo } from "react";
import { useNavigate } from "react-router-dom";

import { useOpenProjectSettings } from "@/features/projects/settings/components/useOpenProjectSettings";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { blockLabel, type LayoutBlock } from "../model/layoutBlock";

const TEXT_DEFAULTS: Readonly<Record<string, string>> = { "section-header": "Section Header", "body-text": "Enter text here..." };

export function plainText(html: string): string {
  return new DOMParser().parseFromString(html, "text/html").body.textContent ?? "";
}

function TextBlock({ block, heading }: { block: LayoutBlock; heading: boolean }) {
  const text = block.contentHtml ? plainText(block.contentHtml) : block.customTitle || TEXT_DEFAULTS[block.type];
  return (
    <div
      className={heading ? "text-2xl font-semibold" : "text-sm leading-relaxed text-muted-foreground"}
      style={{ textAlign: block.textAlign ?? "left", minHeight: "1.5em" }}
    >
      {text}
    </div>
  );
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

export interface LayoutBlockViewProps {
  block: LayoutBlock;
  isEditMode: boolean;
  projectId: string;
}

export const LayoutBlockView = memo(function LayoutBlockView({ block, isEditMode, projectId }: LayoutBlockViewProps) {
  switch (block.type) {
    case "project-title":
      return <div className="flex h-full items-end text-[30px] font-semibold">{block.customTitle || "Project Title"}</div>;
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
      return <TextBlock block={block} heading={block.type === "section-header"} />;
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
            {block.customTitle || blockLabel(block.type)}
          </div>
          <p className="m-auto text-[12px] text-muted-foreground">No data yet</p>
        </div>
      );
  }
});
