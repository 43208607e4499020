// Step 3 of sign-up: the name collaborators see, an avatar, a job title and a unique handle,
// with a free handle suggested from the account's name.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useId, useRef, useState, type FormEvent } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { triggerHaptic } from "@/lib/native/haptics";
import { uploadAvatar } from "../../../identity/data/avatarUpload";
import { displayNameFromProfile, isDisplayNameBlank } from "../../../identity/model/names";
import { profileKey } from "../../../identity/model/profile";
import { useProfile } from "../../../identity/data/useProfile";
import { USERNAME_MAX_LENGTH, isUsernameAvailable } from "../../../identity/data/username";
import { findFreeUsername, usernameSuggestionBase } from "../../../identity/model/usernameSuggestion";
import { AuthField, Field, FieldError, FIELD_INPUT_STYLE, PrimaryButton, StepHeading, onb } from "../../../shell";
import { stepColumn } from "../steps/stepColumn";
import { AvatarPicker } from "./AvatarPicker";
import { RolePicker } from "./RolePicker";
import { saveProfile } from "../../data/saveProfile";
import { UsernameStatusLabel } from "./UsernameStatusLabel";
import { useUsernameCheck } from "../../data/useUsernameCheck";

const DEFAULT_ROLE = "Director";
const UPLOAD_FAILED_TEXT = "Photo upload failed.";

export function ProfileStep({ onContinue }: { onContinue: () => void }) {
  const { user } = useAuth();
  const queryClient = useQueryClient();
  const profile = useProfile();
  const roleId = useId();
  const usernameId = useId();
  const [name, setName] = useState("");
  const [username, setUsername] = useState("");
  const [role, setRole] = useState(DEFAULT_ROLE);
  const [preview, setPreview] = useState<string | null>(null);
  const [avatarUrl, setAvatarUrl] = useState<string | null>(null);
  const [uploading, setUploading] = useState(false);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const edits = useRef(0);
  const mounted = useRef(true);
  const filled = useRef(false);
  const storedUsername = profile.data?.username ?? null;
  const { status, check, settle } = useUsernameCheck(storedUsername);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (filled.current || !profile.isSuccess) return;
    filled.current = true;
    const row = profile.data;
    setName(displayNameFromProfile(row, user?.user_metadata));
    if (row?.role) setRole(row.role);
    if (row?.avatar_url) {
      setPreview(row.avatar_url);
      setAvatarUrl(row.avatar_url);
    }
    if (row?.username) {
      setUsername(row.username);
      settle("owned");
    }
  }, [profile.isSuccess, profile.data, user, settle]);

  // The search for a free handle belongs to the effect that started it: when the step is left or
  // its effects are torn down (a hidden step), the answer is dropped and a later run asks again,
  // until one answer has been taken.
  const suggestionBase =
    profile.isSuccess && !profile.data?.username ? usernameSuggestionBase(profile.data, user?.user_metadata, user?.email) : null;
  const [suggested, setSuggested] = useState(false);
  useEffect(() => {
    if (suggestionBase === null || suggested) return;
    let current = true;
    void findFreeUsername(suggestionBase, isUsernameAvailable).then((found) => {
      if (!current) return;
      setSuggested(true);
      if (edits.current > 0) return;
      setUsername(found.username);
      settle(found.status);
    });
    return () => {
      current = false;
    };
  }, [suggestionBase, suggested, settle]);

  const typeUsername = (value: string) => {
    edits.current += 1;
    setUsername(value);
    check(value);
  };

  const chooseAvatar = async (file: File) => {
    if (!user) return;
    setError(null);
    const local = URL.createObjectURL(file);
    setPreview(local);
    setUploading(true);
    try {
      const uploaded = await uploadAvatar(user.id, file);
      setPreview(uploaded);
      setAvatarUrl(uploaded);
    } catch (failed) {
      setPreview(avatarUrl);
      setError(failed instanceof Error && failed.message ? failed.message : UPLOAD_FAILED_TEXT);
    } finally {
      URL.revokeObjectURL(local);
      setUploading(false);
    }
  };

  const ready = Boolean(user) && !saving && !uploading && !isDisplayNameBlank(name) && (status === "available" || status === "owned");

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!user || !ready) return;
    triggerHaptic("light");
    setSaving(true);
    setError(null);
    const result = await saveProfile(user.id, { name, username, role, avatarUrl });
    if (!mounted.current) return;
    setSaving(false);
    if (!result.ok) {
      if (result.usernameTaken) settle("taken");
      setError(result.message);
      return;
    }
    await queryClient.invalidateQueries({ queryKey: profileKey(user.id) });
    onContinue();
  };

  return (
    <form onSubmit={submit} noValidate style={stepColumn(24)}>
      <StepHeading eyebrow="Your profile" title="Set up your account" />
      <AuthField
        id="onb-step3-display-name"
        label="Your name"
        name="name"
        autoComplete="name"
        value={name}
        onChange={setName}
        disabled={saving}
      />
      <AvatarPicker preview={preview} uploading={uploading} onFile={(file) => void chooseAvatar(file)} />
      <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
        <label
          htmlFor={roleId}
          style={{ fontSize: 11, fontWeight: 600, textTransform: "uppercase", letterSpacing: "0.06em", color: onb("muted") }}
        >
          What do you do?
        </label>
        <RolePicker id={roleId} label="What do you do?" value={role} onChange={setRole} />
      </div>
      <Field label="Username" htmlFor={usernameId}>
        <span aria-hidden style={{ color: onb("muted"), fontSize: 14 }}>
          @
        </span>
        <input
          id={usernameId}
          aria-label="Username"
          autoComplete="off"
          spellCheck={false}
          maxLength={USERNAME_MAX_LENGTH}
          value={username}
          disabled={saving}
          onChange={(event) => typeUsername(event.target.value)}
          style={FIELD_INPUT_STYLE}
        />
        <UsernameStatusLabel status={status} />
      </Field>
      {error ? <FieldError>{error}</FieldError> : null}
      <PrimaryButton disabled={!ready} loading={saving}>
        {saving ? "Saving…" : "Continue"}
      </PrimaryButton>
    </form>
  );
}
