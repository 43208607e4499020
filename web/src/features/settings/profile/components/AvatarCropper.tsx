// The square cropper under the personal information card: drag and zoom the chosen picture, then
// save it as the avatar.
import { useState } from "react";
import Cropper, { type Area } from "react-easy-crop";

import { Button } from "@/components/primitives/Button";

interface AvatarCropperProps {
  image: string;
  busy: boolean;
  onSave: (area: Area) => void;
  onCancel: () => void;
}

export function AvatarCropper({ image, busy, onSave, onCancel }: AvatarCropperProps) {
  const [crop, setCrop] = useState({ x: 0, y: 0 });
  const [zoom, setZoom] = useState(1);
  const [area, setArea] = useState<Area | null>(null);
  return (
    <section aria-label="Crop your photo" className="flex flex-col" style={{ gap: 12 }}>
      <div
        style={{
          position: "relative",
          height: 256,
          borderRadius: "var(--radius-lg)",
          overflow: "hidden",
          background: "var(--bg-sunken, #111)",
        }}
      >
        <Cropper
          image={image}
          crop={crop}
          zoom={zoom}
          aspect={1}
          cropShape="rect"
          showGrid={false}
          onCropChange={setCrop}
          onZoomChange={setZoom}
          onCropComplete={(_shown, pixels) => setArea(pixels)}
        />
      </div>
      <label className="flex items-center" style={{ gap: 8, fontSize: 13, color: "var(--text-sec)" }}>
        Zoom
        <input
          type="range"
          aria-label="Zoom"
          min={1}
          max={3}
          step={0.05}
          value={zoom}
          onChange={(event) => setZoom(Number(event.target.value))}
          style={{ flex: 1 }}
        />
      </label>
      <div className="flex" style={{ gap: 8 }}>
        <Button onClick={() => area && onSave(area)} disabled={busy || area === null}>
          {busy ? "Uploading..." : "Save photo"}
        </Button>
        <Button variant="secondary" onClick={onCancel} disabled={busy}>
          Cancel
        </Button>
      </div>
    </section>
  );
}
