// The 80 px avatar of the personal information card; hovering it shows a camera over a hidden
// file input that takes images only.
import { useState } from "react";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { FilePicker } from "@/components/primitives/FilePicker";
import { Icon } from "@/components/icons/Icon";

interface ProfileAvatarProps {
  userId: string;
  name: string;
  avatarUrl: string | null;
  onFile: (file: File) => void;
}

export function ProfileAvatar({ userId, name, avatarUrl, onFile }: ProfileAvatarProps) {
  const [hovered, setHovered] = useState(false);
  return (
    <label
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      style={{ position: "relative", width: 80, height: 80, flex: "none", cursor: "pointer", display: "block" }}
    >
      <Avatar id={userId} name={name} avatarUrl={avatarUrl} size={80} style={{ borderRadius: 16 }} />
      <span
        aria-hidden
        style={{
          position: "absolute",
          inset: 0,
          borderRadius: 16,
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          color: "white",
          background: "rgba(0, 0, 0, 0.45)",
          opacity: hovered ? 1 : 0,
          transition: "opacity 120ms ease-out",
        }}
      >
        <Icon name="camera" />
      </span>
      <FilePicker focusable accept="image/*" aria-label="Change photo" onPick={([file]) => onFile(file)} />
    </label>
  );
}
