// The 80 px avatar of the personal information card; hovering it shows a camera over a hidden
// file input that takes images only.
import { useState, type ChangeEvent } from "react";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Icon } from "@/components/icons/Icon";

interface ProfileAvatarProps {
  userId: string;
  name: string;
  avatarUrl: string | null;
  onFile: (file: File) => void;
}

export function ProfileAvatar({ userId, name, avatarUrl, onFile }: ProfileAvatarProps) {
  const [hovered, setHovered] = useState(false);
  const chosen = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Cleared so that choosing the same file again still reports a change.
    event.target.value = "";
    if (file) onFile(file);
  };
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
      <input
        type="file"
        accept="image/*"
        aria-label="Change photo"
        onChange={chosen}
        style={{ position: "absolute", width: 1, height: 1, opacity: 0, overflow: "hidden" }}
      />
    </label>
  );
}
