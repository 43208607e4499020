// The states drawn over a media card: loading, the file that cannot play, the short "Ready"
// after loading, and an upload's percent with its bar.
import type { CSSProperties } from "react";

import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

const pill: CSSProperties = {
  position: "absolute",
  left: 10,
  top: 10,
  height: 22,
  lineHeight: "22px",
  padding: "0 9px",
  borderRadius: 999,
  background: "#000000A0",
  color: theme.text,
  fontSize: 11,
};

const pattern = "repeating-linear-gradient(135deg, #ffffff08 0 10px, transparent 10px 20px)";

export function MediaLoading({ uploading }: { uploading: boolean }) {
  return (
    <div
      role="status"
      aria-label={uploading ? "Preparing media upload" : "Loading media"}
      style={{ position: "absolute", inset: 0, display: "grid", placeItems: "center", background: pattern }}
    >
      <span style={{ ...pill, position: "static" }}>{uploading ? "Preparing preview" : "Loading preview"}</span>
    </div>
  );
}

export function MediaUploadingBlind() {
  return (
    <div style={{ position: "absolute", inset: 0, display: "grid", placeItems: "center", background: pattern, color: theme.textMute }}>
      <span style={{ fontSize: 12 }}>▶ Uploading without decoding locally</span>
    </div>
  );
}

export function MediaFailed({ kind }: { kind: string }) {
  return (
    <div
      role="alert"
      style={{
        position: "absolute",
        inset: 0,
        display: "grid",
        placeItems: "center",
        padding: 16,
        textAlign: "center",
        background: "#0E0C0AE0",
        color: theme.text,
        fontSize: 12.5,
      }}
    >
      {kind === "video"
        ? "This video codec cannot play here. Export an H.264 MP4 and try again."
        : "This media file cannot play here. Try MP3, M4A, WAV, MP4, or WebM."}
    </div>
  );
}

export function MediaReady() {
  return <span style={{ ...pill, background: "#2F8F4ECC" }}>Ready</span>;
}

export function MediaUploadProgress({ percent }: { percent: number }) {
  return (
    <>
      <span aria-label={`Uploading, ${percent} percent`} style={pill}>
        {percent}%
      </span>
      <span style={{ position: "absolute", left: 0, bottom: 0, height: 3, width: `${percent}%`, background: theme.accent }} />
    </>
  );
}

/** What a card too small on screen to be worth its media shows instead. */
export function MediaLowDetail({ kind }: { kind: string }) {
  return (
    <div
      role="img"
      aria-label={`${kind || "media"} preview`}
      style={{ position: "absolute", inset: 0, display: "grid", placeItems: "center", background: pattern, color: theme.textMute }}
    >
      <span style={{ fontSize: 18 }}>▶</span>
    </div>
  );
}

/** A video, sound or player in an exported picture of the board. */
export function MediaExportStill({ title }: { title: string }) {
  return (
    <div
      data-rk-media-still=""
      style={{ position: "absolute", inset: 0, display: "grid", placeItems: "center", alignContent: "center", gap: 8, color: theme.text }}
    >
      <span
        style={{ width: 48, height: 48, borderRadius: "50%", background: "#000000A8", display: "grid", placeItems: "center", fontSize: 18 }}
      >
        ▶
      </span>
      {title ? <span style={{ fontSize: 13, fontWeight: 700, padding: "0 12px", textAlign: "center" }}>{title}</span> : null}
    </div>
  );
}
