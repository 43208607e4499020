// The avatar row of the profile step: the picture (or a placeholder), a camera button on it and a
// text button beside it, both opening the file chooser.
import Camera from "lucide-react/icons/camera";
import ImageIcon from "lucide-react/icons/image";
import { useRef } from "react";

import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { onb } from "../../../shell";

type AvatarPickerProps = { preview: string | null; uploading: boolean; onFile: (file: File) => void };

export function AvatarPicker({ preview, uploading, onFile }: AvatarPickerProps) {
  const picker = useRef<FilePickerHandle>(null);
  const choose = () => picker.current?.open();

  return (
    <div style={{ display: "flex", alignItems: "center", gap: 16 }}>
      <div style={{ position: "relative", width: 80, height: 80, flex: "none" }}>
        <div
          style={{
            width: 80,
            height: 80,
            borderRadius: "50%",
            overflow: "hidden",
            boxSizing: "border-box",
            background: onb("field"),
            border: `1px solid ${onb("border")}`,
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            color: onb("muted"),
          }}
        >
          {preview ? (
            <img
              src={preview}
              alt="Your avatar"
              style={{ width: "100%", height: "100%", objectFit: "cover", opacity: uploading ? 0.6 : 1 }}
            />
          ) : (
            <ImageIcon size={24} aria-hidden />
          )}
        </div>
        <button
          type="button"
          aria-label="Upload a photo"
          onClick={choose}
          disabled={uploading}
          style={{
            position: "absolute",
            right: 0,
            bottom: 0,
            width: 28,
            height: 28,
            borderRadius: "50%",
            border: "none",
            background: onb("accent"),
            color: onb("onAccent"),
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            cursor: uploading ? "default" : "pointer",
          }}
        >
          <Camera size={14} aria-hidden />
        </button>
      </div>
      <div style={{ display: "flex", flexDirection: "column", gap: 4, alignItems: "flex-start" }}>
        <button
          type="button"
          onClick={choose}
          disabled={uploading}
          style={{
            padding: "6px 12px",
            borderRadius: 8,
            border: `1px solid ${onb("border")}`,
            background: onb("field"),
            color: onb("value"),
            fontSize: 13,
            fontFamily: "inherit",
            cursor: uploading ? "default" : "pointer",
          }}
        >
          {uploading ? "Uploading…" : "Upload a photo"}
        </button>
        <span style={{ fontSize: 12, color: onb("muted") }}>JPG or PNG · up to 4MB</span>
      </div>
      <FilePicker ref={picker} accept="image/*" onPick={([file]) => onFile(file)} />
    </div>
  );
}
