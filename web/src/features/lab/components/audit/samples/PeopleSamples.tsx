// The audit samples of avatars, navigation, feedback and layout helpers.
import { useState } from "react";
import { Link } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { Skeleton } from "@/components/primitives/skeletons/Skeleton";
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from "@/components/ui/accordion";
import { Alert, AlertDescription, AlertTitle } from "@/components/ui/alert";
import { UiAvatar, UiAvatarFallback, UiAvatarImage } from "@/components/ui/avatar";
import {
  Breadcrumb,
  BreadcrumbItem,
  BreadcrumbLink,
  BreadcrumbList,
  BreadcrumbPage,
  BreadcrumbSeparator,
} from "@/components/ui/breadcrumb";
import { Collapsible, CollapsibleContent, CollapsibleTrigger } from "@/components/ui/collapsible";
import {
  Pagination,
  PaginationContent,
  PaginationItem,
  PaginationLink,
  PaginationNext,
  PaginationPrevious,
} from "@/components/ui/pagination";
import { Progress } from "@/components/ui/progress";
import { ScrollArea } from "@/components/ui/scroll-area";
import { Separator } from "@/components/ui/separator";
import { SAMPLE_AVATAR } from "../../../model/auditSamples";
import { SampleRow } from "../SectionFrame";
import { WarningCard } from "../WarningCard";

export function AvatarSamples() {
  return (
    <>
      <SampleRow label="components/ui/avatar">
        <UiAvatar>
          <UiAvatarImage src={SAMPLE_AVATAR} alt="Alice" />
          <UiAvatarFallback>AL</UiAvatarFallback>
        </UiAvatar>
        <UiAvatar>
          <UiAvatarFallback>BK</UiAvatarFallback>
        </UiAvatar>
        <UiAvatar>
          <UiAvatarImage src="/missing-avatar.png" alt="Broken" />
          <UiAvatarFallback>CV</UiAvatarFallback>
        </UiAvatar>
      </SampleRow>
      <SampleRow label="Avatar stack">
        <WarningCard label="AvatarGroup" reason="The collaborator avatar stack is not part of this build yet." />
      </SampleRow>
    </>
  );
}

export function NavigationSamples() {
  return (
    <>
      <SampleRow label="Breadcrumb">
        <Breadcrumb>
          <BreadcrumbList>
            <BreadcrumbItem>
              <BreadcrumbLink asChild>
                <Link to="/lab">Lab</Link>
              </BreadcrumbLink>
            </BreadcrumbItem>
            <BreadcrumbSeparator />
            <BreadcrumbItem>
              <BreadcrumbLink asChild>
                <Link to="/lab/audit">Audit</Link>
              </BreadcrumbLink>
            </BreadcrumbItem>
            <BreadcrumbSeparator />
            <BreadcrumbItem>
              <BreadcrumbPage>Navigation</BreadcrumbPage>
            </BreadcrumbItem>
          </BreadcrumbList>
        </Breadcrumb>
      </SampleRow>
      <SampleRow label="Pagination">
        <Pagination>
          <PaginationContent>
            <PaginationItem>
              <PaginationPrevious href="#" />
            </PaginationItem>
            {[1, 2, 3].map((page) => (
              <PaginationItem key={page}>
                <PaginationLink href="#" isActive={page === 2}>
                  {page}
                </PaginationLink>
              </PaginationItem>
            ))}
            <PaginationItem>
              <PaginationNext href="#" />
            </PaginationItem>
          </PaginationContent>
        </Pagination>
      </SampleRow>
      <SampleRow>
        <WarningCard
          label="ui/sidebar"
          reason="See /lab/shell for the full sidebar implementation in context."
          src="app/navigation/Sidebar"
        />
        <WarningCard
          label="ui/command"
          reason="Command palette: requires routing context and data loading. See /lab/shell for usage."
          src="components/ui/command"
        />
      </SampleRow>
    </>
  );
}

export function FeedbackSamples() {
  return (
    <>
      <SampleRow label="Alert" vertical>
        <Alert style={{ maxWidth: 480 }}>
          <AlertTitle>Default alert</AlertTitle>
          <AlertDescription>Informational message for the user.</AlertDescription>
        </Alert>
        <Alert variant="destructive" style={{ maxWidth: 480 }}>
          <AlertTitle>Destructive alert</AlertTitle>
          <AlertDescription>Something went wrong. Please try again.</AlertDescription>
        </Alert>
      </SampleRow>
      <SampleRow label="Progress" vertical>
        {[0, 50, 100].map((value) => (
          <div key={value} style={{ display: "flex", alignItems: "center", gap: 8, width: 320 }}>
            <Progress value={value} />
            <span style={{ fontSize: 12 }}>{value}%</span>
          </div>
        ))}
      </SampleRow>
      <SampleRow label="Skeleton" vertical>
        <Skeleton style={{ width: 200, height: 16 }} />
        <Skeleton style={{ width: 320, height: 16 }} />
        <Skeleton style={{ width: 280, height: 12 }} />
        <div style={{ display: "flex", gap: 8, alignItems: "center" }}>
          <Skeleton style={{ width: 40, height: 40, borderRadius: "50%" }} />
          <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
            <Skeleton style={{ width: 160, height: 14 }} />
            <Skeleton style={{ width: 120, height: 12 }} />
          </div>
        </div>
      </SampleRow>
      <SampleRow>
        <WarningCard
          label="Toast / Sonner"
          reason="Toasters are mounted once at root level. Toast triggers exist throughout the app. No isolated demo needed. They work app-wide."
          src="components/ui/toaster"
        />
      </SampleRow>
    </>
  );
}

export function LayoutSamples() {
  const [open, setOpen] = useState(false);
  return (
    <>
      <SampleRow label="Accordion">
        <Accordion type="single" collapsible style={{ width: 300 }}>
          {[
            ["settings", "Shot List Settings", "Configure shot numbering, column visibility, and default sort."],
            ["packages", "Gear Packages", "Create and manage reusable gear packages for productions."],
            ["permissions", "Team Permissions", "Control who can view, edit, or admin each project."],
          ].map(([value, title, body]) => (
            <AccordionItem key={value} value={value!}>
              <AccordionTrigger>{title}</AccordionTrigger>
              <AccordionContent>{body}</AccordionContent>
            </AccordionItem>
          ))}
        </Accordion>
      </SampleRow>
      <SampleRow label="Collapsible">
        <Collapsible open={open} onOpenChange={setOpen} style={{ width: 260 }}>
          <CollapsibleTrigger asChild>
            <Button variant="secondary" fullWidth trailingIcon={<span>▼</span>}>
              Advanced options
            </Button>
          </CollapsibleTrigger>
          <CollapsibleContent style={{ fontSize: 13, padding: 8 }}>
            <div>• Override scene numbering</div>
            <div>• Enable legacy export format</div>
            <div>• Show archived entries</div>
          </CollapsibleContent>
        </Collapsible>
      </SampleRow>
      <SampleRow label="Separator" vertical>
        <span style={{ fontSize: 13 }}>Before separator</span>
        <Separator />
        <span style={{ fontSize: 13 }}>After separator</span>
        <div style={{ display: "flex", alignItems: "center", gap: 8, fontSize: 13 }}>
          Left <Separator orientation="vertical" style={{ height: 20 }} /> Right
        </div>
      </SampleRow>
      <SampleRow label="ScrollArea">
        <ScrollArea style={{ width: 200, height: 120, border: "1px solid var(--border-sub)", borderRadius: "var(--radius-sm)" }}>
          <div style={{ padding: 8, fontSize: 12 }}>
            {Array.from({ length: 20 }, (_, index) => (
              <div key={index}>
                Row {index + 1}: Shot {index + 1}A INT/DAY
              </div>
            ))}
          </div>
        </ScrollArea>
      </SampleRow>
      <SampleRow>
        <WarningCard label="Resizable panels" reason="Requires a mouse drag interaction. Works in the Script Dock split-pane layout." />
      </SampleRow>
    </>
  );
}
