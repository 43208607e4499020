// The page a document share link opens ("/share/doc/:token"): the guest names themselves, picks a
// colour and joins; the guest page then opens the document.
import { useState, type FormEvent } from "react";
import { Link, useNavigate, useParams } from "react-router-dom";

import { Logo } from "@/components/icons/Logo";
import { Button } from "@/components/primitives/Button/Button";
import { Input } from "@/components/primitives/Input/Input";
import {
  getGuestColor,
  getGuestName,
  getGuestSecret,
  setGuestColor,
  setGuestName,
  setGuestRowId,
  setGuestSecret,
} from "@/features/collaboration/share/data/guestIdentity";
import { useRegisterGuest } from "@/features/collaboration/share/data/useRegisterGuest";
import { useShareLinkValidation } from "@/features/collaboration/share/data/useShareLinkValidation";
import { publicClient } from "@/lib/backend/publicClient";

import { GuestSpinner } from "../components/GuestSpinner";
import { docTypeLabel } from "../model/docTypes";
import { initialGuestColor, LANDING_COLORS, NAME_REQUIRED, registrationErrorText } from "../model/guestShare";

function SignUpFooter() {
  return (
    <p className="text-sm text-[var(--text-sec)]">
      Don't have an account?{" "}
      <Link to="/signin" className="text-[var(--accent)]">
        Sign up to Reelmark. It's free
      </Link>
    </p>
  );
}

export default function ShareLanding() {
  const { token = "" } = useParams<{ token: string }>();
  const validation = useShareLinkValidation(token, publicClient);

  if (validation.isLoading) {
    return (
      <div data-testid="share-landing" className="flex min-h-screen flex-col items-center justify-center gap-6">
        <Logo variant="icon-text" className="h-8" />
        <GuestSpinner label="Checking the link…" />
      </div>
    );
  }
  if (validation.isValid === false) {
    return (
      <div data-testid="share-landing" className="flex min-h-screen flex-col items-center justify-center gap-3 text-center">
        <h1 className="text-xl font-semibold">Link unavailable</h1>
        <p className="text-[var(--text-sec)]">This share link doesn't exist.</p>
        <Link to="/signin" className="text-[var(--accent)]">
          Sign up to Reelmark
        </Link>
      </div>
    );
  }
  // A validation that failed without an answer still lets the guest try to join.
  const info = validation.documentInfo;
  return <JoinForm token={token} title={info?.documentTitle ?? ""} typeLabel={docTypeLabel(info?.documentType ?? "", "whiteboard")} />;
}

function JoinForm({ token, title, typeLabel }: { token: string; title: string; typeLabel: string }) {
  const navigate = useNavigate();
  const registration = useRegisterGuest(publicClient);
  const [name, setName] = useState(() => getGuestName() ?? "");
  const [color, setColor] = useState(() => initialGuestColor(getGuestColor()));
  const [nameError, setNameError] = useState<string | null>(null);
  const [joinError, setJoinError] = useState<string | null>(null);

  const join = async (event: FormEvent) => {
    event.preventDefault();
    const displayName = name.trim();
    if (!displayName) {
      setNameError(NAME_REQUIRED);
      return;
    }
    setGuestName(displayName);
    setGuestColor(color);
    setJoinError(null);
    try {
      const admitted = await registration.register(token, getGuestSecret(token), displayName, color);
      if (admitted.guestSecret) setGuestSecret(token, admitted.guestSecret);
      if (admitted.guestId) setGuestRowId(token, admitted.guestId);
      navigate(`/share/doc/${token}/canvas`);
    } catch (error) {
      setJoinError(registrationErrorText(error));
    }
  };

  return (
    <div data-testid="share-landing" className="flex min-h-screen flex-col items-center justify-center gap-6 p-6">
      <Logo variant="icon-text" className="h-8" />
      <form onSubmit={(event) => void join(event)} className="flex w-full max-w-sm flex-col gap-4">
        <p className="text-center">
          You've been invited to collaborate on <strong>{title ? `"${title}"` : "a document"}</strong>
        </p>
        <Input
          label="Your name"
          placeholder="Enter your name"
          autoFocus
          value={name}
          state={nameError ? "error" : "default"}
          {...(nameError ? { helperText: nameError } : {})}
          onChange={(event) => {
            setName(event.target.value);
            setNameError(null);
          }}
        />
        <fieldset className="flex flex-col gap-2">
          <legend className="mb-2 text-xs font-medium text-[var(--text-sec)]">Pick a color</legend>
          <div className="flex gap-2">
            {LANDING_COLORS.map((swatch) => (
              <button
                key={swatch}
                type="button"
                aria-label={swatch}
                aria-pressed={swatch === color}
                onClick={() => setColor(swatch)}
                className="h-7 w-7 rounded-full"
                style={{ background: swatch, outline: swatch === color ? "2px solid var(--text-pri)" : "none", outlineOffset: 2 }}
              />
            ))}
          </div>
        </fieldset>
        <Button type="submit" disabled={registration.isLoading}>
          {registration.isLoading ? "Joining…" : `Join ${typeLabel} →`}
        </Button>
        {joinError ? (
          <p role="alert" className="text-sm text-[var(--danger,#EF4444)]">
            {joinError}
          </p>
        ) : null}
      </form>
      <SignUpFooter />
    </div>
  );
}
