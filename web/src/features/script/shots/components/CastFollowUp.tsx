// After the shot is made: link the cue's cast member, or add the character to the cast first.
import { Button } from "@/components/primitives/Button";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select/Select";
import type { CastRow } from "../model/cueMatch";

export interface CastFollowUpState {
  shotId: string;
  shotLabel: string;
  cue: string;
  candidates: CastRow[] | null;
}

export interface CastFollowUpProps {
  followUp: CastFollowUpState;
  chosenCastId: string | null;
  onChoose: (castId: string) => void;
  linking: boolean;
  onSkip: () => void;
  onLink: () => void;
}

export function CastFollowUp({ followUp, chosenCastId, onChoose, linking, onSkip, onLink }: CastFollowUpProps) {
  const { cue, candidates } = followUp;
  return (
    <div className="flex flex-col gap-3 text-sm" data-testid="shot-cast-follow-up">
      <p className="font-medium">Shot {followUp.shotLabel} created. Link cast?</p>
      {candidates ? (
        <>
          <p>{`"${cue}" matches more than one cast member. Pick one to link, or skip.`}</p>
          <Select value={chosenCastId ?? ""} onValueChange={onChoose}>
            <SelectTrigger aria-label="Cast member">
              <SelectValue placeholder="Choose cast member…" />
            </SelectTrigger>
            <SelectContent>
              {candidates.map((row) => (
                <SelectItem key={row.id} value={row.id}>
                  {row.character_name}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </>
      ) : (
        <p>{`"${cue}" isn't in this project's cast yet. Add and link, or skip.`}</p>
      )}
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onClick={onSkip}>
          Skip
        </Button>
        <Button disabled={linking || (candidates !== null && !chosenCastId)} onClick={onLink}>
          {linking ? "Linking…" : candidates ? "Link cast" : `Add "${cue}" & link`}
        </Button>
      </div>
    </div>
  );
}
