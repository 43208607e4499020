// "Create callsheet": the short form that makes a call sheet for a shoot day, its people taken
// from their answers for that day.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input/Input";
import { SelectField } from "@/components/primitives/Input/SelectField";
import { parseTypedTime } from "@/lib/time/timeFormat";
import { atLeastOne, formCallTime, type CreateFormValues, type ListDay } from "../model/callsheetList";

export function CallsheetCreateForm(props: {
  initial: CreateFormValues;
  days: readonly ListDay[];
  pending: boolean;
  onCancel(): void;
  onCreate(values: CreateFormValues): void;
}) {
  const [values, setValues] = useState(props.initial);
  const [callText, setCallText] = useState(props.initial.callTime);
  const set = (patch: Partial<CreateFormValues>) => setValues((current) => ({ ...current, ...patch }));
  const commitCall = () => {
    const parsed = parseTypedTime(callText);
    if (parsed) set({ callTime: parsed });
    setCallText(parsed ?? values.callTime);
  };
  const chooseDay = (shootDayId: string) => {
    const callTime = formCallTime(props.days.find((day) => day.id === shootDayId));
    set({ shootDayId, callTime });
    setCallText(callTime);
  };

  return (
    <form
      className="mx-auto flex w-full max-w-xl flex-col gap-4 p-6"
      onSubmit={(event) => {
        event.preventDefault();
        props.onCreate({ ...values, callTime: parseTypedTime(callText) ?? values.callTime });
      }}
    >
      <div className="flex items-start gap-3">
        <Button type="button" variant="ghost" size="icon-circle" aria-label="Back to callsheets" onClick={props.onCancel}>
          <Icon name="arrow-left" size="sm" />
        </Button>
        <div>
          <h1 className="text-xl font-semibold">Create callsheet</h1>
          <p className="text-sm text-muted-foreground">Scenes, cast, and crew come from the linked shoot day&apos;s schedule.</p>
        </div>
      </div>
      <Input label="Title" autoFocus value={values.title} onChange={(event) => set({ title: event.target.value })} />
      <div data-tour="callsheet-shoot-day">
        <SelectField label="Shoot day" value={values.shootDayId} onChange={(event) => chooseDay(event.target.value)}>
          <option value="">No shoot day linked</option>
          {props.days.map((day) => (
            <option key={day.id} value={day.id}>
              {day.label || day.date}
            </option>
          ))}
        </SelectField>
      </div>
      <div className="grid grid-cols-3 gap-3">
        <Input
          label="Day number"
          type="number"
          min={1}
          value={values.dayNumber}
          onChange={(event) => set({ dayNumber: atLeastOne(event.target.value) })}
        />
        <Input
          label="Total days"
          type="number"
          min={1}
          value={values.totalDays}
          onChange={(event) => set({ totalDays: atLeastOne(event.target.value) })}
        />
        <div data-tour="callsheet-call-time">
          <Input
            label="General call time"
            placeholder="Set time"
            inputMode="numeric"
            value={callText}
            onChange={(event) => setCallText(event.target.value)}
            onBlur={commitCall}
          />
        </div>
      </div>
      <div className="flex justify-end gap-2">
        <Button type="button" variant="secondary" onClick={props.onCancel}>
          Cancel
        </Button>
        <Button type="submit" loading={props.pending} data-tour="callsheet-finish-button">
          Create callsheet
        </Button>
      </div>
    </form>
  );
}
