// The face of a media card without media on an editable canvas: a tap opens the file chooser, or
// the card takes a pasted link.
import { useRef, useState } from "react";
import { useEditor, type TLShapeId } from "tldraw";

import { useCanvasContext } from "../CanvasContext";
import { stopCanvasEvents } from "../cardEvents";
import { useCanvasTap } from "../canvasShapeHooks";
import { addMediaFromUrl } from "../mediaLinks";
import { fieldStyle } from "../shotCard/shotCardStyles";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { uploadMediaFiles } from "./mediaUploads";

export const MEDIA_FILE_ACCEPT = "video/*,audio/*,image/*,.gif,.mp4,.mov,.webm,.mp3,.m4a,.wav";

export function EmptyMediaCard({ id }: { id: TLShapeId }) {
  const editor = useEditor();
  const { projectId, documentId } = useCanvasContext();
  const input = useRef<HTMLInputElement>(null);
  const [linkMode, setLinkMode] = useState(false);
  const [link, setLink] = useState("");
  const tap = useCanvasTap(() => input.current?.click());
  const send = () => {
    const text = link.trim();
    setLink("");
    setLinkMode(false);
    if (text) addMediaFromUrl(editor, text, undefined, id);
  };
  return (
    <div style={{ display: "flex", flexDirection: "column", width: "100%", height: "100%", padding: 10, gap: 8, color: theme.textMute }}>
      <input
        ref={input}
        type="file"
        multiple
        accept={MEDIA_FILE_ACCEPT}
        hidden
        onChange={(event) => {
          const files = [...(event.target.files ?? [])];
          event.target.value = "";
          if (files.length > 0) void uploadMediaFiles(editor, files, { projectId, documentId }, id);
        }}
      />
      {linkMode ? (
        <div {...stopCanvasEvents} style={{ flex: 1, display: "flex", flexDirection: "column", justifyContent: "center", gap: 6 }}>
          <span style={{ fontSize: 12.5, color: theme.text }}>Paste a link</span>
          <input
            autoFocus
            aria-label="Media link"
            placeholder="https://… (MP4 · MOV · GIF · YouTube · Vimeo)"
            value={link}
            onChange={(event) => setLink(event.target.value)}
            onKeyDown={(event) => {
              event.stopPropagation();
              if (event.key === "Enter") send();
              if (event.key === "Escape") {
                setLink("");
                setLinkMode(false);
              }
            }}
            onBlur={send}
            style={fieldStyle}
          />
        </div>
      ) : (
        <div
          role="button"
          aria-label="Upload media"
          onPointerDown={tap}
          style={{
            flex: 1,
            display: "grid",
            placeContent: "center",
            textAlign: "center",
            gap: 4,
            border: "1.5px dashed #ECE8E429",
            borderRadius: 10,
            cursor: "pointer",
          }}
        >
          <span style={{ color: theme.text, fontSize: 12.5 }}>Click to upload, or drop media</span>
          <span style={{ fontSize: 10.5 }}>MP4 · MOV · MP3 · M4A · WAV · GIF · IMAGE</span>
        </div>
      )}
      <button
        type="button"
        aria-label="Paste a link"
        {...stopCanvasEvents}
        onClick={(event) => {
          event.stopPropagation();
          setLinkMode(!linkMode);
        }}
        style={{ background: "none", border: "none", color: theme.textDim, fontSize: 11.5, cursor: "pointer" }}
      >
        {linkMode ? "Back to upload" : "Paste a link instead"}
      </button>
    </div>
  );
}
