// "Add cast" / "Add crew": a searchable list of the project's people who are not on the day yet,
// the available ones first; calling someone who said they are unavailable asks first.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { cn } from "@/lib/util/cn";

import { pickerCandidates, type PickerAvailability, type PickerPerson } from "../../model/rosterPanel";

export type PickerKind = "cast" | "crew";

const TEXTS: Record<PickerKind, { none: string; hint: string; search: string; everyone: string; noMatch: string; member: string }> = {
  cast: {
    none: "There is no cast to call.",
    hint: "Add the first cast member on the project's People page.",
    search: "Search cast",
    everyone: "Every cast member is already on this day.",
    noMatch: "No matching cast.",
    member: "cast member",
  },
  crew: {
    none: "There is no crew to call.",
    hint: "Add the first crew member on the project's People page.",
    search: "Search crew",
    everyone: "Every crew member is already on this day.",
    noMatch: "No matching crew.",
    member: "crew member",
  },
};

const DOT: Record<string, string> = { available: "bg-emerald-500", tentative: "bg-amber-500", unavailable: "bg-red-500" };

export function RosterPersonPicker(props: {
  kind: PickerKind;
  projectId: string;
  people: readonly PickerPerson[];
  settled: boolean;
  onDay: ReadonlySet<string>;
  availability: ReadonlyMap<string, PickerAvailability>;
  onPick(id: string): void;
}) {
  const { kind } = props;
  const texts = TEXTS[kind];
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [confirming, setConfirming] = useState<PickerPerson | null>(null);
  const close = () => {
    setOpen(false);
    setQuery("");
  };
  const pick = (person: PickerPerson) => {
    props.onPick(person.id);
    close();
  };
  const candidates = pickerCandidates(props.people, props.onDay, props.availability, query);
  const empty = props.settled && props.people.length === 0 && !!props.projectId;
  return (
    <>
      <Popover open={open} onOpenChange={(next) => (next ? setOpen(true) : close())}>
        <PopoverTrigger asChild>
          <Button className="w-full" leadingIcon={<Icon name="plus" size="sm" />} aria-label={`Add ${kind} to this day`}>
            {`Add ${kind}`}
          </Button>
        </PopoverTrigger>
        <PopoverContent align="end" style={{ width: 320 }}>
          {empty ? (
            <div className="flex flex-col items-center gap-2 p-3 text-center text-sm">
              <Icon name="users" />
              <p>{texts.none}</p>
              <p className="text-xs text-muted-foreground">{texts.hint}</p>
              <Button
                size="sm"
                onClick={() => {
                  close();
                  navigate(`/project/${props.projectId}/people?tab=${kind}&create=${kind}`);
                }}
              >
                {`Add ${kind}`}
              </Button>
            </div>
          ) : (
            <div className="space-y-2">
              <Input
                autoFocus
                aria-label={texts.search}
                placeholder={`${texts.search}…`}
                value={query}
                onChange={(event) => setQuery(event.target.value)}
              />
              <div className="max-h-[300px] overflow-y-auto" role="listbox" aria-label={texts.search}>
                {candidates.length === 0 ? (
                  <p className="p-2 text-xs text-muted-foreground">
                    {props.people.length === props.onDay.size ? texts.everyone : texts.noMatch}
                  </p>
                ) : (
                  candidates.map((person) => {
                    const status = props.availability.get(person.id);
                    return (
                      <button
                        key={person.id}
                        type="button"
                        role="option"
                        aria-selected={false}
                        className={cn(
                          "flex w-full items-center gap-2 rounded px-2 py-1.5 text-left hover:bg-muted",
                          status === "unavailable" && "opacity-60",
                        )}
                        onClick={() => (status === "unavailable" ? setConfirming(person) : pick(person))}
                      >
                        <span
                          aria-hidden
                          className={cn("h-2 w-2 shrink-0 rounded-full", (status && DOT[status]) ?? "bg-muted-foreground/40")}
                        />
                        <span className="min-w-0 flex-1">
                          <span className="block truncate text-sm">{person.name}</span>
                          {person.detail && <span className="block truncate text-xs text-muted-foreground">{person.detail}</span>}
                        </span>
                        {status === "tentative" && <span className="text-[10px] text-amber-600">Tentative</span>}
                        {status === "unavailable" && <span className="text-[10px] text-red-600">Unavailable</span>}
                      </button>
                    );
                  })
                )}
              </div>
            </div>
          )}
        </PopoverContent>
      </Popover>
      <ConfirmDialog
        open={confirming !== null}
        title={`Assign unavailable ${kind}?`}
        description={`This ${texts.member} is marked unavailable for this day. Assigning them anyway won't change their availability status. You may want to confirm with them first.`}
        confirmLabel="Assign anyway"
        tone="primary"
        onConfirm={() => {
          if (confirming) pick(confirming);
          setConfirming(null);
        }}
        onClose={() => setConfirming(null)}
      />
    </>
  );
}
