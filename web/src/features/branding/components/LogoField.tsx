// The brand's logo in the form: an 80 px preview with a remove button, or a dashed upload
// button that picks an image and stores it. A failed upload only stops the spinner.
import { useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { Spinner } from "./Spinner";

const SIDE = 80;

export interface LogoFieldProps {
  logoUrl: string | null;
  onChange: (url: string | null) => void;
  upload: (file: File) => Promise<string>;
}

export function LogoField({ logoUrl, onChange, upload }: LogoFieldProps) {
  const picker = useRef<FilePickerHandle>(null);
  const [uploading, setUploading] = useState(false);

  const pick = async (file: File) => {
    setUploading(true);
    try {
      onChange(await upload(file));
    } catch {
      // The picked logo stays unset; the user may pick another file.
    } finally {
      setUploading(false);
    }
  };

  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <span style={{ fontSize: 12, fontWeight: 500, color: "var(--text-sec)" }}>Logo</span>
      {logoUrl ? (
        <div
          style={{
            position: "relative",
            width: SIDE,
            height: SIDE,
            borderRadius: 8,
            border: "1px solid var(--border)",
            background: "var(--bg-hover)",
          }}
        >
          <img src={logoUrl} alt="Brand logo" style={{ width: "100%", height: "100%", objectFit: "contain" }} />
          <button
            type="button"
            aria-label="Remove logo"
            onClick={() => onChange(null)}
            style={{
              position: "absolute",
              top: -8,
              right: -8,
              width: 20,
              height: 20,
              borderRadius: "50%",
              border: "1px solid var(--border)",
              background: "var(--bg-elevated, var(--bg))",
              display: "flex",
              alignItems: "center",
              justifyContent: "center",
              cursor: "pointer",
            }}
          >
            <Icon name="x" size="sm" />
          </button>
        </div>
      ) : (
        <button
          type="button"
          aria-label="Upload logo"
          aria-busy={uploading}
          disabled={uploading}
          onClick={() => picker.current?.open()}
          style={{
            width: SIDE,
            height: SIDE,
            borderRadius: 8,
            border: "1px dashed var(--border-strong, var(--border))",
            background: "transparent",
            color: "var(--text-ter)",
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            cursor: uploading ? "progress" : "pointer",
          }}
        >
          {uploading ? <Spinner /> : <Icon name="upload" size="lg" />}
        </button>
      )}
      <span style={{ fontSize: 12, color: "var(--text-ter)" }}>PNG, SVG, or JPG recommended</span>
      <FilePicker ref={picker} accept="image/*" data-testid="brand-logo-input" onPick={([file]) => void pick(file)} />
    </div>
  );
}
