// The project's cover in the settings dialog: the image (or a placeholder) with a veil that
// offers "Change Cover" on hover or keyboard focus.
import { useRef, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { Icon } from "@/components/icons/Icon";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import { useProjects } from "../../data/ProjectsProvider";
import type { Project } from "../../model/project";

installStyleOnce(
  "rk-project-cover-tile",
  ".rk-cover-veil { opacity: 0; transition: opacity 150ms ease-out; }" +
    ".rk-cover-tile:hover .rk-cover-veil, .rk-cover-tile:focus-within .rk-cover-veil { opacity: 1; }",
);

export function CoverTile({ project }: { project: Project }) {
  const { setCoverImage } = useProjects();
  const picker = useRef<FilePickerHandle>(null);
  const [uploading, setUploading] = useState(false);

  const upload = async (file: File) => {
    setUploading(true);
    try {
      await setCoverImage(project.id, file);
    } finally {
      setUploading(false);
    }
  };

  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <span style={{ fontSize: 12, fontWeight: 500, color: "var(--text-sec)" }}>Cover Image</span>
      <div
        className="rk-cover-tile"
        style={{
          position: "relative",
          height: 144,
          borderRadius: 12,
          overflow: "hidden",
          border: "1px solid var(--border)",
          background: "var(--bg-hover)",
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          color: "var(--text-ter)",
        }}
      >
        {project.cover_image_url ? (
          <img src={project.cover_image_url} alt="Cover" loading="lazy" style={{ width: "100%", height: "100%", objectFit: "cover" }} />
        ) : (
          <Icon name="image" size="xl" />
        )}
        <div
          className="rk-cover-veil"
          style={{
            position: "absolute",
            inset: 0,
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            background: "rgba(0, 0, 0, 0.4)",
          }}
        >
          <Button variant="secondary" size="sm" loading={uploading} onClick={() => picker.current?.open()}>
            Change Cover
          </Button>
        </div>
        <FilePicker ref={picker} accept="image/*" data-testid="project-cover-input" onPick={([file]) => void upload(file)} />
      </div>
    </div>
  );
}
