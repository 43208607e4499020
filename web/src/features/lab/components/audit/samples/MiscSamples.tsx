// The audit samples of the calendar, icons and the small utilities.
import { useState } from "react";
import { useForm } from "react-hook-form";
import { Bar, BarChart, CartesianGrid, XAxis, YAxis } from "recharts";

import { Icon } from "@/components/icons/Icon";
import { Logo } from "@/components/icons/Logo";
import { UiIcon } from "@/components/icons/UiIcon";
import { NavLink } from "@/components/NavLink";
import { Button } from "@/components/primitives/Button";
import { Calendar } from "@/components/primitives/DatePicker";
import { Kbd } from "@/components/primitives/Kbd";
import { Checkbox } from "@/components/primitives/Checkbox";
import { Input } from "@/components/primitives/Input";
import { ChartContainer, ChartTooltip, ChartTooltipContent, type ChartConfig } from "@/components/ui/chart";
import { Carousel, CarouselContent, CarouselItem, CarouselNext, CarouselPrevious } from "@/components/ui/carousel";
import { Form, FormControl, FormField, FormItem, FormLabel } from "@/components/ui/form";
import { InputOTP, InputOTPGroup, InputOTPSlot } from "@/components/ui/input-otp";
import { ICON_SIZES, type IconSize } from "@/lib/icons/iconSizes";
import { resolveIcon } from "@/lib/icons/resolveIcon";
import { REGISTERED_ICON_NAMES } from "../../../model/auditInventory";
import { CHART_DATA } from "../../../model/auditSamples";
import { AuditBoundary } from "../AuditBoundary";
import { SampleRow, SubHeading } from "../SectionFrame";

const CHART_CONFIG: ChartConfig = { shots: { label: "Shots", color: "var(--color-teal-9)" } };

function FormDemo() {
  const form = useForm({ defaultValues: { username: "", terms: false } });
  return (
    <Form {...form}>
      <form onSubmit={(event) => event.preventDefault()} style={{ display: "flex", flexDirection: "column", gap: 12, width: 280 }}>
        <FormField
          control={form.control}
          name="username"
          render={({ field }) => (
            <FormItem>
              <FormControl>
                <Input label="Username" placeholder="johndoe" {...field} />
              </FormControl>
            </FormItem>
          )}
        />
        <FormField
          control={form.control}
          name="terms"
          render={({ field }) => (
            <FormItem style={{ display: "flex", alignItems: "center", gap: 8 }}>
              <FormControl>
                <Checkbox checked={field.value} onCheckedChange={(checked) => field.onChange(checked === true)} />
              </FormControl>
              <FormLabel>I agree to the terms</FormLabel>
            </FormItem>
          )}
        />
        <Button type="submit" variant="primary" size="sm">
          Submit
        </Button>
      </form>
    </Form>
  );
}

export function CompositeSamples() {
  const [day, setDay] = useState<Date | undefined>(() => new Date());
  return (
    <>
      <SampleRow label="Calendar export of components/primitives/DatePicker">
        <AuditBoundary label="Calendar">
          <Calendar mode="single" selected={day} onSelect={setDay} />
        </AuditBoundary>
      </SampleRow>
      <SampleRow label="InputOTP">
        <InputOTP maxLength={6}>
          <InputOTPGroup>
            {[0, 1, 2, 3, 4, 5].map((index) => (
              <InputOTPSlot key={index} index={index} />
            ))}
          </InputOTPGroup>
        </InputOTP>
      </SampleRow>
      <SampleRow label="Carousel">
        <div style={{ width: 280, margin: "0 48px" }}>
          <Carousel>
            <CarouselContent>
              {["Shot 1A", "Shot 2B", "Shot 3C", "Shot 4D"].map((slide) => (
                <CarouselItem key={slide}>
                  <div
                    style={{
                      height: 120,
                      display: "flex",
                      alignItems: "center",
                      justifyContent: "center",
                      background: "var(--bg-hover)",
                      borderRadius: "var(--radius-md)",
                    }}
                  >
                    {slide}
                  </div>
                </CarouselItem>
              ))}
            </CarouselContent>
            <CarouselPrevious />
            <CarouselNext />
          </Carousel>
        </div>
      </SampleRow>
      <SampleRow label="ChartContainer">
        <AuditBoundary label="ChartContainer">
          <ChartContainer config={CHART_CONFIG} style={{ width: 280, height: 140 }}>
            <BarChart data={[...CHART_DATA]}>
              <CartesianGrid strokeDasharray="3 3" vertical={false} />
              <XAxis dataKey="day" tick={{ fontSize: 11 }} />
              <YAxis tick={{ fontSize: 11 }} />
              <ChartTooltip content={<ChartTooltipContent />} />
              <Bar dataKey="shots" fill="var(--color-teal-9)" radius={[3, 3, 0, 0]} />
            </BarChart>
          </ChartContainer>
        </AuditBoundary>
      </SampleRow>
      <SampleRow label="Form">
        <AuditBoundary label="Form">
          <FormDemo />
        </AuditBoundary>
      </SampleRow>
    </>
  );
}

const SIZES = Object.keys(ICON_SIZES) as IconSize[];

// A name the registry does not know fails its own tile, which its boundary turns into a warning.
function IconTile({ name }: { name: string }) {
  if (!resolveIcon(name)) throw new Error(`no registered icon "${name}"`);
  return (
    <div data-testid="icon-tile" style={{ display: "flex", flexDirection: "column", alignItems: "center", gap: 6 }}>
      <Icon name={name} size="md" />
      <span
        style={{
          fontSize: 10,
          color: "var(--text-ter)",
          fontFamily: "ui-monospace, monospace",
          textAlign: "center",
          wordBreak: "break-all",
        }}
      >
        {name}
      </span>
    </div>
  );
}

export function IconSamples() {
  return (
    <>
      <SampleRow label="Sizes">
        {SIZES.map((size) => (
          <span
            key={size}
            style={{
              display: "inline-flex",
              flexDirection: "column",
              alignItems: "center",
              gap: 4,
              fontSize: 10,
              color: "var(--text-ter)",
            }}
          >
            <Icon name="camera" size={size} />
            {size}
          </span>
        ))}
      </SampleRow>
      <SubHeading>lib/icons: all {REGISTERED_ICON_NAMES.length} registered names</SubHeading>
      <div
        style={{
          display: "grid",
          gridTemplateColumns: "repeat(auto-fill, minmax(80px, 1fr))",
          gap: 12,
          padding: 16,
          background: "var(--bg-surface)",
          border: "1px solid var(--border-sub)",
          borderRadius: "var(--radius-md)",
          marginBottom: 20,
        }}
      >
        {REGISTERED_ICON_NAMES.map((name) => (
          <AuditBoundary key={name} label={name}>
            <IconTile name={name} />
          </AuditBoundary>
        ))}
      </div>
      <SampleRow label="Legacy UiIcon">
        <AuditBoundary label="components/icons/UiIcon">
          <UiIcon name="camera" size={18} />
        </AuditBoundary>
      </SampleRow>
    </>
  );
}

export function MiscSamples() {
  return (
    <>
      <SampleRow label="Kbd">
        <AuditBoundary label="Kbd">
          <span style={{ display: "inline-flex", gap: 8, alignItems: "center" }}>
            {["⌘K", "⌘S", "ESC", "⌘⇧P"].map((shortcut) => (
              <Kbd key={shortcut} shortcut={shortcut} />
            ))}
            <Kbd shortcut="⌘" /> + <Kbd shortcut="K" />
          </span>
        </AuditBoundary>
      </SampleRow>
      <SampleRow label="Logo">
        <AuditBoundary label="Logo">
          <span style={{ display: "inline-flex", gap: 16, alignItems: "center" }}>
            <span style={{ width: 160, display: "inline-flex" }}>
              <Logo variant="full" />
            </span>
            <span style={{ width: 32, display: "inline-flex" }}>
              <Logo variant="icon" />
            </span>
          </span>
        </AuditBoundary>
      </SampleRow>
      <SampleRow label="NavLink">
        <AuditBoundary label="NavLink">
          <span style={{ display: "inline-flex", gap: 12, fontSize: 13 }}>
            {[
              ["/lab", "Lab index"],
              ["/lab/tokens", "Tokens"],
              ["/lab/shell", "Shell"],
            ].map(([to, label]) => (
              <NavLink key={to} to={to!} end className="text-[var(--text-sec)]" activeClassName="font-semibold text-[var(--text-pri)]">
                {label}
              </NavLink>
            ))}
          </span>
        </AuditBoundary>
      </SampleRow>
    </>
  );
}
