// "Personal information": the avatar, the name and the role, viewed or edited in place, and the
// cropper for a new photo.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import type { Area } from "react-easy-crop";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { Input } from "@/components/primitives/Input";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { invalidateIdentityQueries } from "@/features/account/identity/data/invalidateIdentityQueries";
import { nameOrFallback } from "@/features/account/identity/model/names";
import { profileKey, type Profile } from "@/features/account/identity/model/profile";
import { SettingsPanel } from "../../components/SettingsBlocks";
import { messageOf } from "../../model/errorMessage";
import { AvatarCropper } from "./AvatarCropper";
import { saveAvatar, saveNameAndRole } from "../data/profileWrites";
import { ProfileAvatar } from "./ProfileAvatar";

export const DEFAULT_ROLE = "Director";

function readAsDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("Could not read the chosen image"));
    reader.readAsDataURL(file);
  });
}

export function PersonalInfoCard({ profile }: { profile: Profile | null | undefined }) {
  const { user } = useAuth();
  const queryClient = useQueryClient();
  const [editing, setEditing] = useState(false);
  const [name, setName] = useState("");
  const [role, setRole] = useState("");
  const [saving, setSaving] = useState(false);
  const [cropImage, setCropImage] = useState<string | null>(null);
  const [uploading, setUploading] = useState(false);
  const loaded = profile !== undefined;
  const userId = user?.id;
  if (!userId) return null;

  const storedName = profile?.display_name ?? "";
  const storedRole = profile?.role ?? DEFAULT_ROLE;
  const shownName = nameOrFallback(profile?.display_name, user?.email ? user.email : "User");

  const startEditing = () => {
    setName(storedName);
    setRole(storedRole);
    setEditing(true);
  };

  const save = async () => {
    setSaving(true);
    try {
      await saveNameAndRole(userId, name, role);
      await queryClient.invalidateQueries({ queryKey: profileKey(userId) });
      void invalidateIdentityQueries(queryClient);
      setEditing(false);
      toast({ title: "Profile updated" });
    } catch (error) {
      toast({ title: messageOf(error, "Could not update your profile"), variant: "destructive" });
    } finally {
      setSaving(false);
    }
  };

  const chooseFile = (file: File) => {
    readAsDataUrl(file).then(setCropImage, (error: unknown) =>
      toast({ title: messageOf(error, "Could not read the chosen image"), variant: "destructive" }),
    );
  };

  const savePhoto = async (area: Area) => {
    if (!cropImage) return;
    setUploading(true);
    try {
      await saveAvatar(userId, cropImage, area);
      await queryClient.invalidateQueries({ queryKey: profileKey(userId) });
      setCropImage(null);
      toast({ title: "Avatar updated" });
    } catch (error) {
      toast({ title: messageOf(error, "Could not upload your photo"), variant: "destructive" });
    } finally {
      setUploading(false);
    }
  };

  return (
    <SettingsPanel title="Personal information">
      <div className="flex items-center" style={{ gap: 16 }}>
        <ProfileAvatar userId={userId} name={shownName} avatarUrl={profile?.avatar_url ?? null} onFile={chooseFile} />
        {editing ? (
          <div className="flex flex-col" style={{ gap: 8, flex: 1 }}>
            <Input
              aria-label="Your name"
              placeholder="Your name"
              autoFocus
              value={name}
              onChange={(event) => setName(event.target.value)}
            />
            <Input
              aria-label="Your role"
              placeholder="Your role (e.g. Director, Producer)"
              value={role}
              onChange={(event) => setRole(event.target.value)}
            />
            <div className="flex" style={{ gap: 8 }}>
              <Button onClick={() => void save()} disabled={saving || !loaded}>
                {saving ? "Saving..." : "Save"}
              </Button>
              <Button variant="secondary" onClick={() => setEditing(false)} disabled={saving}>
                Cancel
              </Button>
            </div>
          </div>
        ) : (
          <div className="flex items-center" style={{ gap: 8, flex: 1, minWidth: 0 }}>
            <div className="flex flex-col" style={{ minWidth: 0, flex: 1 }}>
              <span data-testid="profile-display-name" style={{ fontSize: 16, fontWeight: 600, color: "var(--text-pri)" }}>
                {profile?.display_name || "Unnamed"}
              </span>
              <span style={{ fontSize: 13, color: "var(--text-sec)" }}>{profile?.role || DEFAULT_ROLE}</span>
            </div>
            <Button variant="ghost" size="sm" aria-label="Edit name" onClick={startEditing} disabled={!loaded}>
              <Icon name="pencil" size="sm" />
            </Button>
          </div>
        )}
      </div>
      {cropImage ? (
        <AvatarCropper image={cropImage} busy={uploading} onSave={(area) => void savePhoto(area)} onCancel={() => setCropImage(null)} />
      ) : null}
    </SettingsPanel>
  );
}
