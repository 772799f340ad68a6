// Validates each CycloneDX file named on the command line against the 1.6 JSON schema, strictly:
// a member the schema does not define is an error too.
'use strict'
const { readFileSync } = require('node:fs')
const { Spec, Validation } = require('@cyclonedx/cyclonedx-library')

const validator = new Validation.JsonStrictValidator(Spec.Version.v1dot6)
;(async () => {
  let failed = false
  for (const file of process.argv.slice(2)) {
    const errors = await validator.validate(readFileSync(file, 'utf8'))
    if (errors !== null) {
      console.error(file, JSON.stringify(errors, null, 2))
      failed = true
    }
  }
  process.exitCode = failed ? 1 : 0
})()
